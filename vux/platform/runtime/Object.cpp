#include <vux/platform/runtime/Object.h>
#include <vux/platform/runtime/Text.h>

namespace vux {

TObject::~TObject() { DropWeakRefs(); }

const TClassInfo& TObject::StaticClass() {
  static const TClassInfo info("TObject", nullptr, [](TClassTable&) {});
  return info;
}

bool TObject::ClassNameIs(std::string_view name) const { return SameText(ClassName(), name); }

void TObject::DropWeakRefs() {
  while (weak_links_ != nullptr) weak_links_->Detach();
}

TWeakLink& TWeakLink::operator=(const TWeakLink& other) {
  if (target_ != other.target_) {
    Detach();
    Attach(other.target_);
  }
  return *this;
}

void TWeakLink::Attach(const TObject* target) {
  if (target == nullptr) return;
  target_ = target;
  pointed_at_from_ = &target->weak_links_;
  next_ = std::exchange(target->weak_links_, this);
  if (next_ != nullptr) next_->pointed_at_from_ = &next_;
}

void TWeakLink::Detach() {
  if (target_ == nullptr) return;
  *pointed_at_from_ = next_;
  if (next_ != nullptr) next_->pointed_at_from_ = pointed_at_from_;
  target_ = nullptr;
}

}  // namespace vux
