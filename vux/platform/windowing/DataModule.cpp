#include <vux/platform/runtime/Reader.h>
#include <vux/platform/runtime/Writer.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/DataModule.h>
#include <vux/platform/windowing/FormRoot.h>

namespace vux {

void TDataModule::Describe(TClassBuilder<Self>& type) {
  type.Publish("OnCreate", &Self::OnCreate);
  type.Publish("OnDestroy", &Self::OnDestroy);
}

void TDataModule::AfterConstruction() {
  Base::AfterConstruction();
  LoadClassResources(*this, StaticClass());
  has_been_created_ = true;
  Application().Attempt(this, [this] { OnCreate(this); });
}

void TDataModule::BeforeDestruction() {
  if (has_been_created_) Application().Attempt(this, [this] { OnDestroy(this); });
  Base::BeforeDestruction();
}

void TDataModule::DefineProperties(TFiler& filer) {
  const auto define = [&filer](std::string_view name, LONG& field) {
    filer.DefineProperty(
        name, [&field](TReader& reader) { field = reader.ReadInteger(); },
        [&field](TWriter& writer) { writer.WriteInteger(field); }, field != 0);
  };
  define("Left", design_origin_.x);
  define("Top", design_origin_.y);
  define("Height", design_size_.cy);
  define("Width", design_size_.cx);
  filer.DefineProperty("OldCreateOrder", [](TReader& reader) { reader.SkipValue(); });
}

void TDataModule::GetChildren(const TGetChildProc& proc, TComponent* root) {
  if (root == this) GetLooseComponents(*this, proc);
}

}  // namespace vux
