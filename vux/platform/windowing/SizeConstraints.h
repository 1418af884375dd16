/*
 * Gives a control's four size limits as properties over a single TSizeLimits. The setters for
 * width and height share SetMinimum and SetMaximum, which get the matching pair of fields by
 * reference.
 */
#pragma once

#include <vux/platform/runtime/Persistent.h>
#include <vux/platform/windowing/Layout.h>

namespace vux {

/// The limits of a control's size; 0 sets none. Setting one past its opposite takes that along.
class TSizeConstraints : public TPersistent {
  VUX_CLASS(TSizeConstraints, TPersistent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  explicit TSizeConstraints(TControl& control) : control_(control) {}

  int MinWidth() const { return limits_.min_width; }
  // Both fields of the pair are passed because setting one may move the other.
  void SetMinWidth(int value) { SetMinimum(limits_.min_width, limits_.max_width, value); }
  int MinHeight() const { return limits_.min_height; }
  void SetMinHeight(int value) { SetMinimum(limits_.min_height, limits_.max_height, value); }
  int MaxWidth() const { return limits_.max_width; }
  void SetMaxWidth(int value) { SetMaximum(limits_.min_width, limits_.max_width, value); }
  int MaxHeight() const { return limits_.max_height; }
  void SetMaxHeight(int value) { SetMaximum(limits_.min_height, limits_.max_height, value); }

  const TSizeLimits& Limits() const { return limits_; }
  void SetLimits(const TSizeLimits& limits);

  // Copies the limits only; each object stays with the control it was made for.
  void Assign(const TPersistent& source) override;
  TPersistent* GetOwner() const override;

 private:
  void SetMinimum(int& minimum, int& maximum, int value);
  void SetMaximum(int& minimum, int& maximum, int value);

  // Held by reference, so the control must outlive this object.
  TControl& control_;
  TSizeLimits limits_;
};

}  // namespace vux
