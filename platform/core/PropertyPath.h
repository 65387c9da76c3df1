#pragma once
// Property paths: published property names of an object and of its
// sub-objects joined by ".", where "[index]" after a collection's name selects
// one of its items:
//
//   "History"   "Font.Height"   "Buttons[0].Caption"
//
// The form-description reader, the language component's translated
// properties and the configuration entries all name properties this way and
// walk them through this unit, so they accept and refuse the same texts.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class TObject;
struct TPropInfo;

class TPropertyPath {
  public:
    struct Segment {
        std::string name;  // a published property name
        int item = -1;     // an item of that collection, or -1
    };

    TPropertyPath() = default;

    // EPropertyError "Invalid property path '<text>'" for an empty text or
    // segment, a name that is not an identifier, an unclosed bracket, an
    // index that is not a decimal number from 0 to 2147483647, or anything
    // but "." after "]".
    static TPropertyPath Parse(std::string_view text);

    // The path with one more segment, or with an item of its last segment
    // selected (EPropertyError on an empty path or a negative index).
    TPropertyPath Child(const std::string& name) const;
    TPropertyPath Item(int index) const;

    const std::vector<Segment>& Segments() const { return segments_; }
    bool Empty() const { return segments_.empty(); }
    std::string ToString() const;

  private:
    std::vector<Segment> segments_;
};

// The object that the first count segments lead to from root: each segment
// names a class property of the current object that holds a sub-object, and
// its item (if any) an item of that collection. count 0 gives root.
// EPropertyError "Property <name> does not exist", "Property <name> has no
// object", "Property <name> is not a collection" or "Item <n> of <name> does
// not exist".
TObject& WalkPropertyPath(TObject& root, const TPropertyPath& path, std::size_t count);

// A property that a path ends in, and the object that holds it.
struct TPathTarget {
    TObject* object;
    const TPropInfo* info;
};

// Walks all segments but the last, then finds the last one's property on the
// object reached. EPropertyError as WalkPropertyPath, for an empty path, and
// for a last segment that selects an item ("Property <name> is not a value").
TPathTarget ResolvePropertyPath(TObject& root, const TPropertyPath& path);
