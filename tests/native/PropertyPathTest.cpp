// Property paths: the one parser and walker behind the form reader, the
// language component and the configuration entries.
#include "platform/core/PropertyPath.h"

#include <gtest/gtest.h>

#include "ControlTestSupport.h"
#include "platform/core/Exceptions.h"
#include "runtime/ButtonPanel.h"
#include "runtime/RuntimeClasses.h"

namespace {

TEST(PropertyPath, ParsesAndFormatsBack) {
    for (const char* text :
         {"History", "Font.Height", "Buttons[0].Caption", "A.B.C", "_x[12]", "Items[2147483647]"}) {
        EXPECT_EQ(TPropertyPath::Parse(text).ToString(), text);
    }
    TPropertyPath path = TPropertyPath::Parse("Buttons[3].Font.Height");
    ASSERT_EQ(path.Segments().size(), 3u);
    EXPECT_EQ(path.Segments()[0].name, "Buttons");
    EXPECT_EQ(path.Segments()[0].item, 3);
    EXPECT_EQ(path.Segments()[1].item, -1);
    EXPECT_EQ(TPropertyPath().Child("Buttons").Item(1).Child("Caption").ToString(),
              "Buttons[1].Caption");
}

TEST(PropertyPath, RefusesMalformedTexts) {
    for (const char* text : {"", ".", "A.", ".A", "A..B", "1A", "A B", "A[", "A[]", "A[-1]", "A[x]",
                             "A[0]x", "A[0][1]", "A[4294967296].B", "A[2147483648]",
                             "A[99999999999999999999]", "A-B", "A\xC3\xA4"}) {
        try {
            TPropertyPath::Parse(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const EPropertyError& e) {
            EXPECT_EQ(e.Message(), "Invalid property path '" + std::string(text) + "'");
        }
    }
    EXPECT_THROW(TPropertyPath().Item(0), EPropertyError);
}

TEST(PropertyPath, WalksSubObjectsAndCollectionItems) {
    SimApp sim;
    RegisterRuntimeClasses();
    TForm* form = NewForm();
    auto* bar = new TButtonPanel(form);
    bar->SetParent(form);
    bar->Buttons()->Add();
    bar->Buttons()->Add();

    TPathTarget caption = ResolvePropertyPath(*bar, TPropertyPath::Parse("Buttons[1].Caption"));
    EXPECT_EQ(caption.object, bar->Buttons()->GetItem(1));
    EXPECT_EQ(caption.info->name, "Caption");
    TPathTarget font = ResolvePropertyPath(*bar, TPropertyPath::Parse("Font.Name"));
    EXPECT_EQ(font.object, bar->Font());
    EXPECT_EQ(&WalkPropertyPath(*bar, TPropertyPath::Parse("Buttons[0].Caption"), 1),
              bar->Buttons()->GetItem(0));

    const struct {
        const char* path;
        const char* message;
    } bad[] = {
        {"NoSuch", "Property NoSuch does not exist"},
        {"NoSuch.Caption", "Property NoSuch does not exist"},
        {"Buttons[2].Caption", "Item 2 of Buttons does not exist"},
        {"Name.Text", "Property Name has no object"},
        {"Font[0].Name", "Property Font is not a collection"},
        {"Buttons[0]", "Property Buttons is not a value"},
    };
    for (const auto& c : bad) {
        try {
            ResolvePropertyPath(*bar, TPropertyPath::Parse(c.path));
            ADD_FAILURE() << "resolved: " << c.path;
        } catch (const EPropertyError& e) {
            EXPECT_EQ(e.Message(), c.message) << c.path;
        }
    }
}

}  // namespace
