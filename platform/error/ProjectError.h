#pragma once
#include <stdexcept>
#include <string>
#include <utility>

namespace qv {

// A run-time error of the suite. Commands catch it in their error trap and show Description
// (with the command's title); it never ends the program by itself.
class ProjectError : public std::runtime_error {
 public:
  explicit ProjectError(const std::string& description, int number = 5, std::string source = "")
      : std::runtime_error(description), description_(description), number_(number),
        source_(std::move(source)) {}
  const std::string& Description() const { return description_; }
  int Number() const { return number_; }
  // Where the error was raised, as "<program>.<stage>"; empty when not given.
  const std::string& Source() const { return source_; }

 private:
  std::string description_;
  int number_;
  std::string source_;
};

}  // namespace qv
