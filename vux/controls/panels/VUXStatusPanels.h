#pragma once

#include <vux/controls/panels/VUXCustomPanel.h>
#include <vux/core/appearance/VUX3DCaption.h>
#include <vux/core/appearance/VUXBevel.h>
#include <vux/core/base/VUXLayoutStyles.h>
#include <vux/platform/runtime/Collection.h>

namespace vux {

class TVUXStatusBar;

/// What a status panel shows: its text, whatever OnOwnerDrawPanel draws, or a window that holds controls.
VUX_ENUM(TVUXStatusPanelStyle, spText, spOwnerDraw, spPanel);

/// The window of a status panel with the style spPanel. It is a component of the form, and finds its status panel
/// again by the number "BarPanelId", which both store.
class TVUXStatusCustomPanel : public TVUXCustomPanel {
  VUX_CLASS(TVUXStatusCustomPanel, TVUXCustomPanel);
  static void Describe(TClassBuilder<Self>& type);

 public:
  int BarPanelId() const { return bar_panel_id_; }

  void DefineProperties(TFiler& filer) override;
  void ReadState(TReader& reader) override;

 private:
  friend class TVUXStatusPanel;

  int bar_panel_id_ = 0;
};

/// One section of a status bar. A change inside Bevel, Font or Font3D shows with the next painting, one made through
/// their setters at once.
class TVUXStatusPanel : public TCollectionItem {
  VUX_CLASS(TVUXStatusPanel, TCollectionItem);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXStatusPanel();

  /// Copies the style without making or freeing a hosted panel.
  void Assign(const TPersistent& source) override;
  void DefineProperties(TFiler& filer) override;

  /// Entering spPanel makes the hosted panel. Leaving it frees that, with the controls in it.
  TVUXStatusPanelStyle Style() const { return style_; }
  void SetStyle(TVUXStatusPanelStyle value);

  const std::string& Text() const { return text_; }
  void SetText(std::string_view value);
  TVUXAlignment Alignment() const { return alignment_; }
  void SetAlignment(TVUXAlignment value);

  /// The width, and the gap before the panel.
  int Size() const { return size_; }
  void SetSize(int value);
  int Left() const { return left_; }
  void SetLeft(int value);

  TVUXBevel& Bevel() { return bevel_; }
  const TVUXBevel& Bevel() const { return bevel_; }
  void SetBevel(const TVUXBevel& value) { AssignPart(bevel_, value); }
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& value) { AssignPart(font_, value); }
  TVUX3DCaption& Font3D() { return font_3d_; }
  const TVUX3DCaption& Font3D() const { return font_3d_; }
  void SetFont3D(const TVUX3DCaption& value) { AssignPart(font_3d_, value); }

  /// The parent for the controls of an spPanel panel, or null.
  TVUXStatusCustomPanel* HostedPanel() const { return hosted_panel_; }
  int BarPanelId() const { return bar_panel_id_; }

 protected:
  void BeforeDestruction() override { Host(nullptr); }

 private:
  friend class TVUXStatusBar;
  friend class TVUXStatusCustomPanel;

  TVUXStatusBar* Bar() const;
  void AssignPart(TPersistent& part, const TPersistent& value);
  void CreateHostedPanel(TVUXStatusBar& bar);
  /// Frees the panel that was hosted before.
  void Host(TVUXStatusCustomPanel* panel);

  TVUXBevel bevel_;
  TFont font_;
  TVUX3DCaption font_3d_;
  std::string text_;
  TWeakRef<TVUXStatusCustomPanel> hosted_panel_;
  TVUXAlignment alignment_ = TVUXAlignment::agTopLeft;
  TVUXStatusPanelStyle style_ = TVUXStatusPanelStyle::spText;
  int bar_panel_id_ = 0;
  int left_ = 3;
  int size_ = 50;
};

/// The sections of a status bar, from left to right.
class TVUXStatusPanels : public TCollectionOf<TVUXStatusPanel> {
  VUX_CLASS(TVUXStatusPanels, TCollectionOf<TVUXStatusPanel>);

 public:
  explicit TVUXStatusPanels(TVUXStatusBar& bar);

  TVUXStatusBar& Bar() const { return bar_; }

 protected:
  void Update(TCollectionItem* item) override;

 private:
  TVUXStatusBar& bar_;
};

}  // namespace vux
