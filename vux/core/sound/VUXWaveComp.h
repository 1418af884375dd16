/*
 * Makes a sound available as a component, which owns one TVUXWave and forwards loading, saving and
 * playing to it.
 */
#pragma once

#include <vux/core/base/VUXCustomComponent.h>
#include <vux/core/sound/VUXWave.h>

namespace vux {

/// Keeps one sound on a form.
class TVUXWaveComp : public TVUXCustomComponent {
  VUX_CLASS(TVUXWaveComp, TVUXCustomComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXWave& Wave() { return wave_; }
  const TVUXWave& Wave() const { return wave_; }
  // Copies the content into the existing object, so references obtained from Wave() stay valid.
  // Playback of the old sound stops.
  void SetWave(const TVUXWave& value) { wave_.Assign(value); }

  virtual void LoadFromFile(std::string_view file_name) { wave_.LoadFromFile(file_name); }
  virtual void SaveToFile(std::string_view file_name) const { wave_.SaveToFile(file_name); }

  bool Play() { return wave_.Play(); }
  bool PlaySound(TVUXSndPlayMode mode) { return wave_.PlaySound(mode); }
  void Stop() { wave_.Stop(); }

 private:
  TVUXWave wave_;
};

}  // namespace vux
