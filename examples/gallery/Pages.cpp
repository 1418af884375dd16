/*
 * Holds the table that decides which pages the gallery has, in what order, and which class stands
 * behind each. An entry pairs its texts with a pointer to the PageClass function of its page, so
 * the table needs only the names of the page classes and none of their headers. The function
 * bodies come from the explicit instantiation at the end of a page's source file, and the linker
 * joins the two.
 */
#include <examples/gallery/Pages.h>

namespace vux::gallery {

// Writing "class TStockPage" declares the class on the spot in this namespace, so a page class has
// to live in vux::gallery itself and not in an unnamed namespace. The screenshots turn titles into
// file names and select pages by how these begin: "Stock" takes both "Stock controls" and "Stock
// lists", and two equal titles would write to the same file.
constexpr TPageInfo kPages[] = {
    {"Stock controls", "The plain controls and dialogs of the platform", PageClass<class TStockPage>},
    {"Date and time pickers", "The platform's pickers for a date or a time of day", PageClass<class TPickersPage>},
    {"Stock lists", "The grid, the file lists and the search and print dialogs of the platform",
     PageClass<class TStockListsPage>},
    {"Services", "Timers, the log and system information", PageClass<class TServicesPage>},
    {"Captions and frames", "Text effects, glyph layouts and borders", PageClass<class TCaptionsPage>},
    {"Bevels and faces", "Control borders, button faces and glyph states", PageClass<class TFacesPage>},
    {"Fills and effects", "Backgrounds, gradients and picture effects", PageClass<class TFillsPage>},
    {"Containers", "Lists of images, bitmaps and sounds", PageClass<class TContainersPage>},
    {"Sounds and shared lists", "The wave list and component, the global container, the connector and INI settings",
     PageClass<class TSoundsPage>},
    {"Shapes and letters", "Outlines, transformed text and LED digits", PageClass<class TFiguresPage>},
    {"Shaped windows", "Every outline that a form can take", PageClass<class TShapedWindowsPage>},
    {"Panels", "Panels, group boxes, scroll boxes and the status bar", PageClass<class TPanelsPage>},
    {"Choices", "Check boxes, radio buttons and their groups", PageClass<class TChoicesPage>},
    {"Displays", "Meters, clocks, images, animation and scrolling text", PageClass<class TDisplaysPage>},
    {"Diagrams", "Shapes, diagram lines, edges and fills", PageClass<class TShapesPage>},
    {"Edits", "Edits with buttons, completion, spin and browse edits, and the memo", PageClass<class TEditsPage>},
    {"Calendar", "The month calendar and its header", PageClass<class TCalendarPage>},
    {"Lists", "List and combo boxes, pickers and the multi-column list", PageClass<class TListsPage>},
    {"Masked edits", "Masks, numbers, amounts, dates and spin edits", PageClass<class TMaskedEditsPage>},
    {"Buttons", "Push, speed, dock, picture and shape buttons", PageClass<class TButtonsPage>},
    {"Labels", "Links, bevels, glyphs, LED digits and figures", PageClass<class TLabelsPage>},
    {"Bars", "Track bars, scroll bars and spin buttons", PageClass<class TBarsPage>},
    {"Dialogs", "The message box and the ready-made dialogs", PageClass<class TDialogsPage>},
    {"System", "Recent files, processes, keys and facts about the system", PageClass<class TSystemPage>},
    {"Forms and windows", "Form decorators, the wizard, form hosts and split controls", PageClass<class TFormsPage>},
    {"Shell, mouse and hints", "File drop, the tray icon, a hot key, the mouse, hints and the hiding component",
     PageClass<class TShellPage>},
};

// The position in this span is the index that SaveScreenshots hands to ShowPage.
std::span<const TPageInfo> Pages() { return kPages; }

}  // namespace vux::gallery
