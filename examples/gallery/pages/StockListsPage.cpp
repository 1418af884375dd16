#include <examples/gallery/Page.h>
#include <vux/platform/graphics/Font.h>
#include <vux/platform/stock/Button.h>
#include <vux/platform/stock/DirectoryListBox.h>
#include <vux/platform/stock/DriveComboBox.h>
#include <vux/platform/stock/FileListBox.h>
#include <vux/platform/stock/FindDialog.h>
#include <vux/platform/stock/Panel.h>
#include <vux/platform/stock/PrintDialog.h>
#include <vux/platform/stock/Printer.h>
#include <vux/platform/stock/StringGrid.h>

#include <vector>

namespace vux::gallery {

class TStockListsPage : public TPage {
  VUX_CLASS(TStockListsPage, TPage);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TStockListsPage() {
    RegisterClasses<TButton, TPanel, TStringGrid, TDriveComboBox, TDirectoryListBox, TFileListBox>();
    RegisterClasses<TFindDialog, TReplaceDialog, TPrintDialog>();
  }

 protected:
  void AfterConstruction() override {
    Base::AfterConstruction();
    auto& grid = Get<TStringGrid>("Grid");
    constexpr const char* kHeadings[] = {"", "Name", "Colour", "Size", "Weight", "Note"};
    for (int col = 0; col < grid.ColCount(); ++col) grid.SetCells(col, 0, kHeadings[col]);
    for (int row = 1; row < grid.RowCount(); ++row) grid.SetCells(0, row, std::to_string(row));
    constexpr int kNumberWidth = 40;
    grid.SetColWidths(0, kNumberWidth);
    grid.SetCells(1, 1, "Apple");
    grid.SetCells(2, 1, "Red");
    grid.SetCells(1, 2, "Lemon");
    grid.SetCells(2, 2, "Yellow");
    grid.SetCells(5, 2, "Type, Tab moves on");
    Get<TDriveComboBox>("Drives").SetDirList(&Get<TDirectoryListBox>("Folders"));
    Get<TDirectoryListBox>("Folders").SetFileList(&Get<TFileListBox>("Files"));
  }

 private:
  void Report(const std::string& text) { Get<TPanel>("Status").SetCaption(text); }

  void CellEdited(TObject*, int col, int row, const std::string& value) {
    Report("Cell " + std::to_string(col) + ", " + std::to_string(row) + " now reads \"" + value + "\".");
  }
  void FileChanged(TObject*) {
    const std::string file = Get<TFileListBox>("Files").FileName();
    Report(file.empty() ? "No file is selected." : file + " is selected.");
  }
  void FindClick(TObject*) { Get<TFindDialog>("FindDialog").Execute(); }
  void ReplaceClick(TObject*) { Get<TReplaceDialog>("ReplaceDialog").Execute(); }
  void Found(TObject* sender) {
    Report("Find \"" + static_cast<TFindDialog*>(sender)->FindText() + "\" was asked for.");
  }
  void Replaced(TObject*) {
    const auto& dialog = Get<TReplaceDialog>("ReplaceDialog");
    const bool all = dialog.Options().Contains(TFindOption::frReplaceAll);
    Report((all ? "Replace all \"" : "Replace \"") + dialog.FindText() + "\" by \"" + dialog.ReplaceText() + "\".");
  }
  void PrintClick(TObject*) {
    try {
      if (!Get<TPrintDialog>("PrintDialog").Execute()) return;
      const auto& grid = Get<TStringGrid>("Grid");
      std::vector<std::string> lines;
      for (int row = 0; row < grid.RowCount(); ++row) {
        std::string line;
        for (int col = 0; col < grid.ColCount(); ++col) line += grid.Cells(col, row) + '\t';
        lines.push_back(line);
      }
      PrintLines(lines, grid.Font(), "Grid");
      Report("The grid has gone to the printer.");
    } catch (const EPrinter& error) {
      Report(error.Message());
    }
  }
};

void TStockListsPage::Describe(TClassBuilder<Self>& type) {
  type.Handler("CellEdited", &Self::CellEdited);
  type.Handler("FileChanged", &Self::FileChanged);
  type.Handler("FindClick", &Self::FindClick);
  type.Handler("ReplaceClick", &Self::ReplaceClick);
  type.Handler("Found", &Self::Found);
  type.Handler("Replaced", &Self::Replaced);
  type.Handler("PrintClick", &Self::PrintClick);
}

template TClass PageClass<TStockListsPage>();

}  // namespace vux::gallery
