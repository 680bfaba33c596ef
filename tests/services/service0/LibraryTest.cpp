// QuilvatoneService0.so itself, opened by name from the program folder as its callers do: exactly
// the two exports, a folder removed through them.
#include <gtest/gtest.h>

#include <elf.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "fakes/UiFakes.h"
#include "platform/dynlib/DynLib.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The functions a shared library defines in its dynamic symbol table.
std::set<std::string> ExportedFunctions(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::set<std::string> out;
  // An unopened or too short file gives an empty set, which fails the caller's comparison instead
  // of reading past the bytes.
  if (bytes.size() < sizeof(Elf64_Ehdr)) return out;
  const auto* eh = reinterpret_cast<const Elf64_Ehdr*>(bytes.data());
  const auto* sections = reinterpret_cast<const Elf64_Shdr*>(bytes.data() + eh->e_shoff);
  for (int i = 0; i < eh->e_shnum; ++i) {
    if (sections[i].sh_type != SHT_DYNSYM) continue;
    // For a dynamic symbol section sh_link holds the index of its string table, and st_name is an
    // offset into that table.
    const Elf64_Shdr& strings = sections[sections[i].sh_link];
    const auto* syms = reinterpret_cast<const Elf64_Sym*>(bytes.data() + sections[i].sh_offset);
    for (size_t k = 0; k < sections[i].sh_size / sizeof(Elf64_Sym); ++k) {
      const Elf64_Sym& s = syms[k];
      // Undefined entries are imports the library expects from others, and data symbols are no
      // functions; counting either would spoil the exact match.
      if (s.st_shndx == SHN_UNDEF || ELF64_ST_TYPE(s.st_info) != STT_FUNC) continue;
      // Weak definitions are visible to other modules just as global ones are, so a stray inline
      // function would show up as an extra export.
      if (ELF64_ST_BIND(s.st_info) != STB_GLOBAL && ELF64_ST_BIND(s.st_info) != STB_WEAK) continue;
      out.insert(bytes.data() + strings.sh_offset + s.st_name);
    }
  }
  return out;
}

TEST(Service0Library, ExportsExactlyItsTwoServicesAndRemovesAFolder) {
  qvtest::UiFakes fakes;
  fakes.system.programFolder = QV_BIN_DIR;
  // Set equality fails on a missing name and on an extra one alike.
  EXPECT_EQ(ExportedFunctions(platform::dynlib::LibraryPath("QuilvatoneService0")),
            (std::set<std::string>{"Qv0Service01", "Qv0Service02"}));
  const auto remove = platform::dynlib::LookupAs<int32_t (*)(const char*, int32_t)>("QuilvatoneService0", "Qv0Service01");
  const auto mail = platform::dynlib::LookupAs<int32_t (*)(int32_t, const char*, const char*, const char*, const char*)>(
      "QuilvatoneService0", "Qv0Service02");
  ASSERT_NE(mail, nullptr);
  const fs::path dir = qvtest::MakeTempSubdir("service0-library");
  fs::create_directories(dir / "tree/a");
  std::ofstream(dir / "tree/a/f.tmp") << "x";
  const std::string tree = (dir / "tree").string();
  EXPECT_EQ(remove(tree.c_str(), static_cast<int32_t>(tree.size())), 1);
  EXPECT_FALSE(fs::exists(dir / "tree"));
  // The null subject is refused with 0, so the mail export can be called here without starting a
  // mail program.
  EXPECT_EQ(mail(0, "", nullptr, "b", "a"), 0);
}

}  // namespace
