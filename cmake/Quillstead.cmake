# Build helpers shared by every folder.
#
# Folders are assembled from fragments: each folder's CMakeLists.txt includes every "*.cmake"
# file beside it in name order, so work on one component never touches another's build lines.
# CMake scripts that tests run with -P belong in a subfolder, where no fragment glob sees them.

set(QS_WARNINGS -Wall -Wextra)

# Built with clang and -DQS_LIBFUZZER=ON, the fuzz targets are libFuzzer programs (qs_fuzz), and
# every library is instrumented for coverage too, so that libFuzzer sees the code it tests.
option(QS_LIBFUZZER "Build fuzz targets for libFuzzer" OFF)

# Includes the fragments of the calling folder.
macro(qs_include_fragments)
  file(GLOB _qs_fragments CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cmake)
  list(SORT _qs_fragments)
  foreach(_qs_fragment IN LISTS _qs_fragments)
    include(${_qs_fragment})
  endforeach()
endmacro()

# qs_library(<name> [PURE|CORE|GUI|WIDGETS] SOURCES ... [LIBS ...])
#   PURE: links no Qt at all; CORE: QtCore only; GUI: QtCore and QtGui (pictures, fonts,
#   painting, the clipboard), no widgets; WIDGETS: the widget stack.
function(qs_library name)
  cmake_parse_arguments(A "PURE;CORE;GUI;WIDGETS;SHARED" "" "SOURCES;LIBS" ${ARGN})
  if(A_SHARED)
    add_library(${name} SHARED ${A_SOURCES})
  else()
    add_library(${name} STATIC ${A_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${QS_WARNINGS})
  if(QS_LIBFUZZER)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link,address)
    target_link_options(${name} INTERFACE -fsanitize=fuzzer-no-link,address)
  endif()
  if(A_CORE)
    target_link_libraries(${name} PUBLIC Qt6::Core)
  elseif(A_GUI)
    target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui)
  elseif(A_WIDGETS)
    target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets)
  endif()
  if(A_LIBS)
    target_link_libraries(${name} PUBLIC ${A_LIBS})
  endif()
endfunction()

# qs_program(<name> SOURCES ... LIBS ...): a program of the distribution directory.
function(qs_program name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE ${QS_WARNINGS})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QS_DIST_DIR})
endfunction()

# qs_test(<name> SOURCES ... LIBS ... [GUI]): one test program, run by ctest.
#   GUI tests get a QApplication on the offscreen platform; the others a QCoreApplication-free gtest main.
function(qs_test name)
  cmake_parse_arguments(A "GUI;CORE" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE ${QS_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  if(A_GUI)
    target_link_libraries(${name} PRIVATE qs_test_gui_main ${A_LIBS})
  elseif(A_CORE)
    target_link_libraries(${name} PRIVATE qs_test_core_main ${A_LIBS})
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock ${A_LIBS})
  endif()
  add_test(NAME ${name} COMMAND ${name})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${A_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QS_DIST_DIR=${QS_DIST_DIR};QS_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# qs_bench(<name> SOURCES ... LIBS ...): built by CI, run by hand.
function(qs_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE ${QS_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${A_LIBS})
endfunction()

# qs_fuzz(<name> SOURCES ... LIBS ... CORPUS <dir>): a fuzz entry point
# (LLVMFuzzerTestOneInput) built as a plain program that replays its saved corpus; the
# replay is a test. Built with clang and -DQS_LIBFUZZER=ON it is a libFuzzer target instead.
function(qs_fuzz name)
  cmake_parse_arguments(A "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE ${QS_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  if(QS_LIBFUZZER)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address)
  else()
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
  endif()
  if(QS_BUILD_TESTS AND NOT QS_LIBFUZZER)
    add_test(NAME ${name}_corpus COMMAND ${name} ${A_CORPUS})
    set_tests_properties(${name}_corpus PROPERTIES TIMEOUT 600 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()
