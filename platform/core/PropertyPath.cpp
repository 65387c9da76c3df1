#include "platform/core/PropertyPath.h"

#include <cstdint>

#include "platform/core/Collection.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Object.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"

namespace {

bool IsIdentStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsIdentChar(char c) {
    return IsIdentStart(c) || (c >= '0' && c <= '9');
}

[[noreturn]] void Invalid(std::string_view text) {
    throw EPropertyError("Invalid property path '" + std::string(text) + "'");
}

}  // namespace

TPropertyPath TPropertyPath::Parse(std::string_view text) {
    TPropertyPath path;
    std::size_t pos = 0;
    while (true) {
        if (pos >= text.size() || !IsIdentStart(text[pos]))
            Invalid(text);
        std::size_t start = pos;
        while (pos < text.size() && IsIdentChar(text[pos]))
            ++pos;
        Segment segment{std::string(text.substr(start, pos - start)), -1};
        if (pos < text.size() && text[pos] == '[') {
            ++pos;
            std::int64_t index = 0;
            std::size_t digits = 0;
            while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                index = index * 10 + (text[pos] - '0');
                if (index > INT32_MAX)
                    Invalid(text);
                ++pos;
                ++digits;
            }
            if (digits == 0 || pos >= text.size() || text[pos] != ']')
                Invalid(text);
            ++pos;
            segment.item = static_cast<int>(index);
        }
        path.segments_.push_back(std::move(segment));
        if (pos == text.size())
            return path;
        if (text[pos] != '.')
            Invalid(text);
        ++pos;
    }
}

TPropertyPath TPropertyPath::Child(const std::string& name) const {
    TPropertyPath path = *this;
    path.segments_.push_back({name, -1});
    return path;
}

TPropertyPath TPropertyPath::Item(int index) const {
    if (segments_.empty() || index < 0)
        throw EPropertyError("Invalid item " + IntToStr(index) + " of '" + ToString() + "'");
    TPropertyPath path = *this;
    path.segments_.back().item = index;
    return path;
}

std::string TPropertyPath::ToString() const {
    std::string text;
    for (const Segment& segment : segments_) {
        if (!text.empty())
            text += '.';
        text += segment.name;
        if (segment.item >= 0) {
            text += '[';
            text += IntToStr(segment.item);
            text += ']';
        }
    }
    return text;
}

TObject& WalkPropertyPath(TObject& root, const TPropertyPath& path, std::size_t count) {
    TObject* object = &root;
    for (std::size_t i = 0; i < count && i < path.Segments().size(); ++i) {
        const TPropertyPath::Segment& segment = path.Segments()[i];
        const TPropInfo* info = object->ClassType().FindProperty(segment.name);
        if (info == nullptr)
            throw EPropertyError("Property " + segment.name + " does not exist");
        TObject* sub =
            info->kind == TTypeKind::tkClass && info->getObj ? info->getObj(*object) : nullptr;
        if (sub == nullptr)
            throw EPropertyError("Property " + segment.name + " has no object");
        if (segment.item >= 0) {
            auto* collection = dynamic_cast<TCollection*>(sub);
            if (collection == nullptr)
                throw EPropertyError("Property " + segment.name + " is not a collection");
            if (segment.item >= collection->Count()) {
                throw EPropertyError("Item " + IntToStr(segment.item) + " of " + segment.name +
                                     " does not exist");
            }
            sub = collection->Items(segment.item);
        }
        object = sub;
    }
    return *object;
}

TPathTarget ResolvePropertyPath(TObject& root, const TPropertyPath& path) {
    if (path.Empty())
        throw EPropertyError("Invalid property path ''");
    const TPropertyPath::Segment& last = path.Segments().back();
    TObject& object = WalkPropertyPath(root, path, path.Segments().size() - 1);
    const TPropInfo* info = object.ClassType().FindProperty(last.name);
    if (info == nullptr)
        throw EPropertyError("Property " + last.name + " does not exist");
    if (last.item >= 0)
        throw EPropertyError("Property " + last.name + " is not a value");
    return {&object, info};
}
