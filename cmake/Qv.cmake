# Build helpers shared by every folder.

# Adds the CMakeLists.txt of every folder below ROOT (parents before children, in path order).
# A folder is added only once; a folder that adds its own children may do so itself.
function(qv_add_tree root)
  if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${root}/CMakeLists.txt AND NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${root})
    return()
  endif()
  file(GLOB_RECURSE lists RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/*CMakeLists.txt)
  list(SORT lists)
  foreach(l IN LISTS lists)
    get_filename_component(dir ${l} DIRECTORY)
    get_property(done GLOBAL PROPERTY QV_ADDED_${dir})
    if(NOT done)
      set_property(GLOBAL PROPERTY QV_ADDED_${dir} TRUE)
      add_subdirectory(${CMAKE_SOURCE_DIR}/${dir} ${CMAKE_BINARY_DIR}/${dir})
    endif()
  endforeach()
endfunction()

# Target name of a source folder: editor/core/base -> editor_core_base.
function(qv_target_name out folder)
  string(REPLACE "/" "_" name "${folder}")
  set(${out} ${name} PARENT_SCOPE)
endfunction()

# qv_add_subsystem([NAME name] [LINKS deps...] [QT])
# One static library of the current folder's sources (*.cpp, *.h, *.qrc), named after its path.
# Window code lives in a ui/ subfolder with its own target <name>_ui (its own CMakeLists.txt).
function(qv_add_subsystem)
  cmake_parse_arguments(A "" "NAME" "LINKS;SOURCES" ${ARGN})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(A_NAME)
    set(name ${A_NAME})
  else()
    qv_target_name(name ${rel})
  endif()
  if(A_SOURCES)
    set(srcs ${A_SOURCES})
  else()
    file(GLOB srcs CONFIGURE_DEPENDS *.cpp *.h *.qrc)
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_LINKS})
  set(QV_TARGET ${name} PARENT_SCOPE)
endfunction()

# qv_add_service_library(NAME [LINKS deps...]): a shared library in the program folder,
# named exactly NAME.so (no lib prefix), exporting only its extern "C" functions.
function(qv_add_service_library name)
  cmake_parse_arguments(A "" "" "LINKS;SOURCES" ${ARGN})
  if(A_SOURCES)
    set(srcs ${A_SOURCES})
  else()
    file(GLOB srcs CONFIGURE_DEPENDS *.cpp *.h)
  endif()
  add_library(${name} SHARED ${srcs})
  set_target_properties(${name} PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON LIBRARY_OUTPUT_DIRECTORY ${QV_BIN_DIR})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_LINKS})
endfunction()

set(QV_TEST_ENV "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy")

function(_qv_test_common name)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE QV_BIN_DIR="${QV_BIN_DIR}")
endfunction()

# qv_add_gtest(NAME SOURCES... LINKS deps... [ENV vars...])
# A GoogleTest program; each test case runs as its own ctest entry with the headless variables.
function(qv_add_gtest name)
  cmake_parse_arguments(A "" "" "SOURCES;LINKS;ENV" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  _qv_test_common(${name})
  target_link_libraries(${name} PRIVATE ${A_LINKS} GTest::gtest GTest::gmock qv_test_main)
  # The headless variables (and ENV) reach every discovered test case through `env`, which runs
  # both the discovery and each case.
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
    "/usr/bin/env;${QV_TEST_ENV};QV_BIN_DIR=${QV_BIN_DIR};${A_ENV}")
  # Every case may write screenshots: the windows' contact sheet is drawn after them all.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES FIXTURES_REQUIRED qv_screenshots)
endfunction()

# qv_add_qtest(NAME SOURCES... LINKS deps...): a Qt Test program run headless.
function(qv_add_qtest name)
  cmake_parse_arguments(A "" "" "SOURCES;LINKS;ENV" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  _qv_test_common(${name})
  target_link_libraries(${name} PRIVATE ${A_LINKS} Qt6::Test Qt6::Widgets)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${QV_TEST_ENV};QV_BIN_DIR=${QV_BIN_DIR};${A_ENV}"
    FIXTURES_REQUIRED qv_screenshots)
endfunction()

# qv_add_bench(NAME SOURCES... LINKS deps...): a benchmark program run by `make bench`.
function(qv_add_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench/bin)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/bench)
  target_link_libraries(${name} PRIVATE ${A_LINKS} bench_common benchmark::benchmark)
endfunction()

# Every target defined in DIR and the folders below it.
function(_qv_targets_below out dir)
  get_property(found DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subs)
    _qv_targets_below(more ${sub})
    list(APPEND found ${more})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The chain of targets from TARGET to Qt Widgets ("a -> b -> Qt6::Widgets"), or "" when TARGET
# does not reach it through its link libraries. Imported targets other than Qt Widgets end a chain.
function(_qv_widgets_chain out target)
  get_property(known GLOBAL PROPERTY QV_WIDGETS_CHAIN_${target} SET)
  if(known)
    get_property(chain GLOBAL PROPERTY QV_WIDGETS_CHAIN_${target})
    set(${out} "${chain}" PARENT_SCOPE)
    return()
  endif()
  set_property(GLOBAL PROPERTY QV_WIDGETS_CHAIN_${target} "")  # cuts cycles
  set(chain "")
  get_target_property(libs ${target} LINK_LIBRARIES)
  get_target_property(ilibs ${target} INTERFACE_LINK_LIBRARIES)
  foreach(lib IN LISTS libs ilibs)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
    if(lib MATCHES "^Qt[0-9]*::Widgets$")
      set(chain "${target} -> ${lib}")
      break()
    endif()
    if(lib MATCHES "\\$<" OR NOT TARGET "${lib}")
      continue()
    endif()
    get_target_property(imported ${lib} IMPORTED)
    if(imported)
      continue()
    endif()
    _qv_widgets_chain(sub ${lib})
    if(sub)
      set(chain "${target} -> ${sub}")
      break()
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY QV_WIDGETS_CHAIN_${target} "${chain}")
  set(${out} "${chain}" PARENT_SCOPE)
endfunction()

# qv_check_widgets_layering(): fails the configuration when a library outside a ui/ or widgets/
# folder links Qt Widgets, directly or through the libraries it links. Window code lives in those
# folders only; the engines below them build and test without a window. Programs, tests,
# benchmarks and tools are not libraries of the suite and may link anything.
function(qv_check_widgets_layering)
  _qv_targets_below(targets ${CMAKE_SOURCE_DIR})
  set(faults "")
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(STATIC|SHARED|MODULE|OBJECT|INTERFACE)_LIBRARY$")
      continue()
    endif()
    get_target_property(dir ${t} SOURCE_DIR)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir})
    if(rel MATCHES "^(tests|bench|tools)(/|$)")
      continue()
    endif()
    get_filename_component(leaf "${rel}" NAME)
    if(leaf STREQUAL "widgets" OR (leaf STREQUAL "ui" AND NOT rel STREQUAL "platform/ui"))
      continue()
    endif()
    _qv_widgets_chain(chain ${t})
    if(chain)
      string(APPEND faults "\n  ${rel}: ${chain}")
    endif()
  endforeach()
  if(faults)
    message(FATAL_ERROR "Qt Widgets is linked outside a ui/ or widgets/ folder:${faults}\n"
                        "Move the window code into the subsystem's ui/ folder.")
  endif()
endfunction()

include(GoogleTest)
