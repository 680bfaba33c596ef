#pragma once
#include <memory>
#include <vector>

#include "platform/service/Service.h"

namespace platform::ui {

enum class PointerShape { Default, Arrow, Wait, IBeam, Cross, SizeWE, SizeNS, Hand, NoDrop, Custom };

// The application's mouse pointer. Remember/Restore nest: Restore brings back the shape that the
// matching Remember saw.
class PointerService {
 public:
  virtual ~PointerService() = default;
  virtual void Set(PointerShape shape) = 0;
  virtual PointerShape Get() const = 0;
  void Remember() { saved_.push_back(Get()); }
  void Restore() {
    if (saved_.empty()) return;
    Set(saved_.back());
    saved_.pop_back();
  }
  // Keeps the shape only (no window system).
  static std::unique_ptr<PointerService> MakeDefault();

 private:
  std::vector<PointerShape> saved_;
};
using Pointers = Service<PointerService>;

// The hourglass for the life of the object; the shape before it comes back on every way out.
class WaitPointerScope {
 public:
  WaitPointerScope() {
    Pointers::Get().Remember();
    Pointers::Get().Set(PointerShape::Wait);
  }
  ~WaitPointerScope() { Pointers::Get().Restore(); }
  WaitPointerScope(const WaitPointerScope&) = delete;
  WaitPointerScope& operator=(const WaitPointerScope&) = delete;
};

}  // namespace platform::ui
