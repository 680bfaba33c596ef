/*
 * Remembers the last shape set without showing it, which is enough for the base class's Remember
 * and Restore to work through Get and Set.
 */
#include "platform/ui/Pointer.h"

namespace platform::ui {
namespace {
class PlainPointer final : public PointerService {
 public:
  void Set(PointerShape s) override { shape_ = s; }
  PointerShape Get() const override { return shape_; }

 private:
  PointerShape shape_ = PointerShape::Default;
};
}  // namespace

std::unique_ptr<PointerService> PointerService::MakeDefault() {
  return std::make_unique<PlainPointer>();
}

}  // namespace platform::ui
