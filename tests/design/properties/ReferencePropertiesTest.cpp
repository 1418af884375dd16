/*
 * Checks the value list of an image's ImageList property and how choosing a name from it sets the
 * reference. The global lists are reached by fixed words, a list on the form by its component
 * name.
 */
#include <designer/FormDesigner.h>
#include <gtest/gtest.h>
#include <tests/design/DesignedForm.h>
#include <vux/controls/images/VUXLImage.h>
#include <vux/core/containers/VUXBitmapList.h>
#include <vux/core/containers/VUXContainer.h>
#include <vux/core/containers/VUXImageList.h>
#include <vux/design/lists/VUXCPGetLists.h>
#include <vux/design/registration/VUXPackage.h>
#include <vux/platform/ide/EditorRegistry.h>
#include <vux/platform/ide/IdeStartup.h>
#include <vux/platform/runtime/Exception.h>

namespace vux {
namespace {

using ReferencePropertiesTest = test::TDesignedFormTest;

TEST_F(ReferencePropertiesTest, OffersTheGlobalListsBeforeTheFormsOwnAndPointsAtThem) {
  auto& image = static_cast<TVUXLImage&>(designer_.Place(TClass::Of<TVUXLImage>()));
  auto& list = static_cast<TVUXImageList&>(designer_.Place(TClass::Of<TVUXImageList>()));
  const auto editor = GetPropertyEditor(image, "ImageList", designer_);
  ASSERT_NE(editor, nullptr);
  // The order matters: the global bitmap list, the global image list, then the form's own list.
  EXPECT_EQ(editor->GetValues(), (std::vector<std::string>{VUX_ICGLOBALBML, VUX_ICGLOBALIML, list.Name()}));

  editor->SetValue("Global ImageList");
  // Comparing addresses shows that the image refers to the container's list itself and not to a
  // copy.
  EXPECT_EQ(image.ImageList(), &VUXContainer().ImageList());
  EXPECT_EQ(editor->GetValue(), "Global ImageList");
  editor->SetValue("Global BitmapList");
  EXPECT_EQ(image.ImageList(), &VUXContainer().BitmapList());
  EXPECT_EQ(editor->GetValue(), "Global BitmapList");
  editor->SetValue(list.Name());
  EXPECT_EQ(editor->GetValue(), list.Name());

  // In other letters the words name a component, and there is none.
  EXPECT_THROW(editor->SetValue("global imagelist"), Exception);
  // The failed SetValue must leave the reference as the last good call set it, on the form's list.
  EXPECT_EQ(image.ImageList(), &list);
}

}  // namespace
}  // namespace vux
