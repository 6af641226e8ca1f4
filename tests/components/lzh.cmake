# The ".CMP" codec and the compressor component; the cross-check with Debian's lha.
qs_test(qs_lzh_codec_tests SOURCES lzh_codec_test.cpp lzh_reference.h lzh_reference.cpp lzh_fixtures.h LIBS qs_lzh)
qs_test(qs_lzh_lha_tests SOURCES lzh_lha_test.cpp lzh_archive.h lzh_fixtures.h LIBS qs_lzh)
# The same tests on the codec built with its portable forms only (no builtin, no asm, byte loops).
qs_test(qs_lzh_codec_portable_tests SOURCES lzh_codec_test.cpp lzh_reference.h lzh_reference.cpp lzh_fixtures.h
  ${PROJECT_SOURCE_DIR}/components/lzh_codec.cpp)
target_compile_definitions(qs_lzh_codec_portable_tests PRIVATE QS_LZH_PORTABLE)
qs_test(qs_lzh_compressor_tests SOURCES lzh_compressor_test.cpp LIBS qs_lzh_component)
# Where the fuzz folder was added before testing was enabled, its corpus replay is registered here.
get_property(_qs_fuzz_tests DIRECTORY ${PROJECT_SOURCE_DIR}/fuzz PROPERTY TESTS)
if(NOT QS_LIBFUZZER AND TARGET qs_lzh_fuzz AND NOT "qs_lzh_fuzz_corpus" IN_LIST _qs_fuzz_tests)
  add_test(NAME qs_lzh_fuzz_replay COMMAND qs_lzh_fuzz ${PROJECT_SOURCE_DIR}/fuzz/corpus/lzh)
  set_tests_properties(qs_lzh_fuzz_replay PROPERTIES TIMEOUT 300)
endif()
# The command-line tool on a page and on a cut stream.
if(TARGET qs_cmp)
  add_test(NAME qs_cmp_tool COMMAND ${CMAKE_COMMAND}
    -DCMP=$<TARGET_FILE:qs_cmp>
    -DINPUT=${PROJECT_SOURCE_DIR}/fuzz/corpus/lzh/plain_page.htm
    -DDAMAGED=${PROJECT_SOURCE_DIR}/fuzz/corpus/lzh/truncated.cmp
    -DWORK=${CMAKE_CURRENT_BINARY_DIR}/qs_cmp_tool
    -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/lzh_cmp_tool_test.cmake)
endif()
