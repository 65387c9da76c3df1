// A fresh component of every registered class writes nothing but its
// always-stored properties. A member initialiser that drifts from the default
// declared in the class table shows here as a property the writer stores.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "installer/VocalithInstall.h"
#include "platform/controls/Form.h"
#include "platform/core/Collection.h"
#include "platform/stream/Writer.h"
#include "tests/native/ControlTestSupport.h"

namespace {

// Classes whose fresh instance legitimately writes more than its
// always-stored properties, and what it writes; descendants inherit an entry.
const std::map<std::string, std::set<std::string>>& Exceptions() {
    static const std::map<std::string, std::set<std::string>> exceptions = {
        // A form records the resolution and text height it was laid out with
        // in every description it writes.
        {"TCustomForm", {"PixelsPerInch", "TextHeight"}},
    };
    return exceptions;
}

void AddExceptions(const TClassType& type, std::set<std::string>& names) {
    for (const TClassType* t = &type; t != nullptr; t = t->Parent()) {
        auto found = Exceptions().find(t->Name());
        if (found != Exceptions().end())
            names.insert(found->second.begin(), found->second.end());
    }
}

// The properties of object's class (and, prefixed, of its sub-objects) that
// the writer stores whatever their value: those without a declared default,
// or with the stored rule Always, and texts, which have no default. A stored
// function acts as a default for values; a sub-object it stores is looked into.
void CollectAlwaysStored(const TObject& object, const std::string& prefix,
                         std::set<std::string>& names) {
    for (const TPropInfo* prop : object.ClassType().Properties()) {
        std::string name = prefix + prop->name;
        bool always = prop->stored == TStoredRule::Always || prop->stored == TStoredRule::Default;
        if (prop->IsOrdinal()) {
            if (prop->stored == TStoredRule::Always ||
                (prop->stored == TStoredRule::Default && !prop->defaultOrd))
                names.insert(name);
        } else if (prop->IsString()) {
            if (always)
                names.insert(name);
        } else if (prop->kind == TTypeKind::tkClass && prop->getObj && prop->IsStored(object)) {
            const TObject* sub = prop->getObj(object);
            if (sub != nullptr && dynamic_cast<const TComponent*>(sub) == nullptr &&
                dynamic_cast<const TCollection*>(sub) == nullptr)
                CollectAlwaysStored(*sub, name + ".", names);
        }
    }
}

// The property names of the root's block of a written description.
std::set<std::string> WrittenProperties(const std::string& text) {
    std::set<std::string> names;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::size_t start = line.find_first_not_of(' ');
        std::size_t eq = line.find(" = ");
        // The root's own lines stand two blanks in; deeper ones belong to the
        // parts it owns and writes as nested objects, checked as classes of
        // their own.
        if (start != 2 || eq == std::string::npos)
            continue;
        names.insert(line.substr(start, eq - start));
    }
    return names;
}

TEST(DeclaredDefaults, AFreshComponentWritesOnlyItsAlwaysStoredProperties) {
    SimApp sim;
    RegisterSetupClasses();
    // Components other than forms are owned by a form, as in a description;
    // controls are not placed on it, since placing one gives it a tab order.
    TForm host(nullptr);
    int checked = 0;
    for (const TClassType* type : RegisteredClasses()) {
        if (!type->CanCreate())
            continue;
        SCOPED_TRACE(type->Name());
        bool isForm = type->InheritsFrom(TCustomForm::StaticClass());
        // As its constructor leaves it: a form's completion would read its
        // description and start its work.
        std::unique_ptr<TComponent> component(type->Construct(isForm ? nullptr : &host));
        ASSERT_NE(component, nullptr);

        std::set<std::string> allowed;
        CollectAlwaysStored(*component, "", allowed);
        AddExceptions(*type, allowed);

        std::string text = ComponentToText(*component);
        for (const std::string& name : WrittenProperties(text))
            EXPECT_TRUE(allowed.count(name))
                << name << " written by a fresh " << type->Name() << ":\n"
                << text;
        ++checked;
    }
    EXPECT_GT(checked, 10) << "the setup program registers its classes";
}

}  // namespace
