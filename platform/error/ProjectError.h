#pragma once
#include <stdexcept>
#include <string>

namespace qv {

// A run-time error of the suite. Commands catch it in their error trap and show Description
// (with the command's title); it never ends the program by itself.
class ProjectError : public std::runtime_error {
 public:
  explicit ProjectError(const std::string& description, int number = 5)
      : std::runtime_error(description), description_(description), number_(number) {}
  const std::string& Description() const { return description_; }
  int Number() const { return number_; }

 private:
  std::string description_;
  int number_;
};

}  // namespace qv
