/*
 * Enters the graphics, stock control, dialog and windowing classes into the class registry in a
 * single call. Each class is named as a template argument, so its full declaration must be visible
 * here; a new class therefore needs both its header above and a place in one of the lists.
 */
#include <vux/platform/PlatformClasses.h>

#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/graphics/Icon.h>
#include <vux/platform/graphics/ImageList.h>
#include <vux/platform/graphics/Picture.h>
#include <vux/platform/runtime/ClassRegistry.h>
#include <vux/platform/stock/Animate.h>
#include <vux/platform/stock/Bevel.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/stock/ColorDialog.h>
#include <vux/platform/stock/ComboBox.h>
#include <vux/platform/stock/DateTimePicker.h>
#include <vux/platform/stock/DirectoryListBox.h>
#include <vux/platform/stock/DriveComboBox.h>
#include <vux/platform/stock/Edit.h>
#include <vux/platform/stock/FileDialogs.h>
#include <vux/platform/stock/FileListBox.h>
#include <vux/platform/stock/FindDialog.h>
#include <vux/platform/stock/FontDialog.h>
#include <vux/platform/stock/HeaderControl.h>
#include <vux/platform/stock/Image.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/stock/ListBox.h>
#include <vux/platform/stock/Memo.h>
#include <vux/platform/stock/PageControl.h>
#include <vux/platform/stock/Panel.h>
#include <vux/platform/stock/PrintDialog.h>
#include <vux/platform/stock/ScrollBox.h>
#include <vux/platform/stock/StringGrid.h>
#include <vux/platform/windowing/Action.h>
#include <vux/platform/windowing/ActionList.h>
#include <vux/platform/windowing/DataModule.h>
#include <vux/platform/windowing/Form.h>
#include <vux/platform/windowing/Menu.h>
#include <vux/platform/windowing/MenuItem.h>
#include <vux/platform/windowing/PopupMenu.h>

namespace vux {

void RegisterPlatformClasses() {
  // One RegisterClasses line for each class or small family.
  RegisterClasses<TPen, TBrush, TFont, TBitmap, TIcon, TPicture, TImageList>();
  RegisterClasses<TButton, TEdit, TLabel, TPanel, TScrollBox>();
  // The open and save dialogs have no headers of their own in the list above, unlike the font
  // dialog.
  RegisterClasses<TFontDialog, TOpenDialog, TOpenPictureDialog, TSaveDialog>();
  RegisterClasses<TListBox, TComboBox, THeaderControl, TMemo, TColorDialog>();
  RegisterClasses<TBevel, TImage, TAnimate, TDateTimePicker>();
  // The pages of a page control are objects of a separate class, so the control alone would not
  // cover a form that has pages.
  RegisterClasses<TPageControl, TTabSheet>();
  RegisterClasses<TDriveComboBox, TDirectoryListBox>();
  RegisterClasses<TStringGrid, TFileListBox, TFindDialog, TReplaceDialog, TPrintDialog>();
  // Menu items and actions are likewise separate classes from the menus and lists that hold them,
  // and each has to be named.
  RegisterClasses<TMainMenu, TPopupMenu, TMenuItem, TActionList, TAction>();
  RegisterClasses<TForm, TDataModule>();
}

}  // namespace vux
