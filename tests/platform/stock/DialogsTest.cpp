/*
 * Answers modal dialogs from within and checks what they return. The answering object must exist
 * before the dialog opens, because the call doesn't return until the dialog is closed.
 */
#include <gtest/gtest.h>
#include <tests/support/Input.h>
#include <tests/support/Modal.h>
#include <vux/platform/stock/Dialogs.h>

namespace vux {
namespace {

using enum TMsgDlgBtn;

TEST(MessageDlg, ReturnsTheButtonThatWasPressed) {
  const test::TModalAnswer answer("No to All");
  EXPECT_EQ(MessageDlg("Overwrite?", TMsgDlgType::mtConfirmation, {mbYes, mbNoToAll, mbCancel}), mrNoToAll);
  EXPECT_EQ(answer.Title(), "Confirm");
}

TEST(MessageDlg, EnterAndEscapeChooseTheirButtons) {
  // Escape takes Cancel if there is one, otherwise No, and OK when that is the only button. Enter
  // among Abort, Retry and Ignore chooses Retry.
  const struct {
    TMsgDlgButtons buttons;
    WORD key;
    TModalResult result;
  } rows[] = {{{mbYes, mbNo}, VK_ESCAPE, mrNo},
              {{mbYes, mbNo, mbCancel}, VK_ESCAPE, mrCancel},
              {{mbOK}, VK_ESCAPE, mrOk},
              {{mbAbort, mbRetry, mbIgnore}, VK_RETURN, mrRetry}};
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "result " << row.result);
    const test::TModalAnswer answer([&](HWND) { test::PressKey(row.key); });
    EXPECT_EQ(MessageDlg("Text", TMsgDlgType::mtWarning, row.buttons), row.result);
  }
}

TEST(InputQuery, TakesTheTypedTextOnlyOnOK) {
  for (const WORD key : {VK_RETURN, VK_ESCAPE}) {
    SCOPED_TRACE(key == VK_RETURN ? "Enter" : "Escape");
    // Typing goes on in the dialog's edit field and replaces "old", so Enter returns "new" alone.
    const test::TModalAnswer answer([key](HWND) {
      test::TypeText("new");
      test::PressKey(key);
    });
    std::string value = "old";
    EXPECT_EQ(InputQuery("Folder", "Name:", value), key == VK_RETURN);
    // After Escape the caller's string must be untouched.
    EXPECT_EQ(value, key == VK_RETURN ? "new" : "old");
  }
}

}  // namespace
}  // namespace vux
