# Configures small projects whose folders link a stand-in Qt6::Widgets in allowed and forbidden
# ways, and checks that qv_check_widgets_layering accepts or refuses each as it should.
# Run as: cmake -DQV_SOURCE=<source> -DWORK=<scratch folder> -P WidgetsLayering.cmake

# Case: name; expected (PASS or FAIL); then folder=links pairs ("-" for no links).
set(cases
  "window_code_in_ui|PASS|engine=-|engine/ui=engine,Qt6::Widgets|platform/ui/widgets=Qt6::Widgets"
  "engine_links_widgets|FAIL|engine=Qt6::Widgets"
  "engine_reaches_widgets_through_ui|FAIL|engine/ui=Qt6::Widgets|engine=engine_ui"
  "platform_ui_is_no_window_folder|FAIL|platform/ui=Qt6::Widgets"
  "tests_may_link_anything|PASS|engine/ui=Qt6::Widgets|tests/engine=engine_ui")

set(failures 0)
set(passed 0)
foreach(c IN LISTS cases)
  string(REPLACE "|" ";" parts "${c}")
  list(POP_FRONT parts name expected)
  set(root ${WORK}/${name})
  file(REMOVE_RECURSE ${root})
  set(top "cmake_minimum_required(VERSION 3.25)\nproject(layering NONE)\n"
          "include(${QV_SOURCE}/cmake/Qv.cmake)\n"
          "add_library(Qt6::Widgets INTERFACE IMPORTED)\n")
  foreach(p IN LISTS parts)
    string(REPLACE "=" ";" pair "${p}")
    list(GET pair 0 folder)
    list(GET pair 1 links)
    string(REPLACE "," " " links "${links}")
    if(links STREQUAL "-")
      set(links "")
    endif()
    string(REPLACE "/" "_" target "${folder}")
    file(WRITE ${root}/${folder}/CMakeLists.txt
         "add_library(${target} INTERFACE)\ntarget_link_libraries(${target} INTERFACE ${links})\n")
    string(APPEND top "add_subdirectory(${folder})\n")
  endforeach()
  string(APPEND top "qv_check_widgets_layering()\n")
  file(WRITE ${root}/CMakeLists.txt ${top})
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${root} -B ${root}/build
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(rc EQUAL 0)
    set(got PASS)
  else()
    set(got FAIL)
  endif()
  if(got STREQUAL expected AND (got STREQUAL "PASS" OR err MATCHES "Qt Widgets is linked outside"))
    math(EXPR passed "${passed} + 1")
  else()
    math(EXPR failures "${failures} + 1")
    message("${name}: expected ${expected}, got ${got}\n${err}")
  endif()
endforeach()
message("${passed} passed, ${failures} failed")
if(failures GREATER 0)
  message(FATAL_ERROR "layering check cases failed")
endif()
