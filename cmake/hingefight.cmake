# hf_library(NAME folder SOURCES... [DEPS targets...])
# One library per source folder; the target name is hf_<name>. Static, except with HF_SHARED_LIBS:
# the sanitizer build links ninety test executables, and each one carrying its own instrumented
# copy of the whole game filled the disk.
function(hf_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  if(HF_SHARED_LIBS)
    add_library(hf_${name} SHARED ${ARG_SOURCES})
  else()
    add_library(hf_${name} STATIC ${ARG_SOURCES})
  endif()
  target_include_directories(hf_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(hf_${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# hf_test(NAME sources... LIBS targets... [NO_REPEAT]) adds one gtest executable and registers
# its tests, each on its own, and the whole binary run twice in one process, so that state one
# run leaves behind fails the second. NO_REPEAT leaves out the second pass for a binary whose
# cases each run in a child process (nothing of theirs stays in the test process). SERIAL runs
# its cases with no other test beside them: for a test that drives a real window in real time.
function(hf_test name)
  cmake_parse_arguments(ARG "NO_REPEAT;SERIAL" "" "SOURCES;LIBS" ${ARGN})
  add_executable(test_${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/test_env.cpp)
  target_link_libraries(test_${name} PRIVATE ${ARG_LIBS} hf_platform_engine GTest::gtest GTest::gtest_main)
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  set(serial FALSE)
  if(ARG_SERIAL)
    set(serial TRUE)
  endif()
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 RUN_SERIAL ${serial})
  if(NOT ARG_NO_REPEAT)
    add_test(NAME test_${name}.run_twice COMMAND test_${name} --gtest_repeat=2 --gtest_brief=1)
    set_tests_properties(test_${name}.run_twice PROPERTIES TIMEOUT 300)
  endif()
endfunction()

# Adds every immediate subfolder of the current folder that has a CMakeLists.txt, in name order.
function(hf_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# hf_fuzz(NAME SOURCES sources... LIBS targets...) adds the libFuzzer executable fuzz_<name>,
# under address and undefined-behaviour sanitizers, to the `fuzz` target. Its seed corpus is
# the corpus/ folder beside its CMakeLists.txt. Needs clang and HF_FUZZ.
function(hf_fuzz name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(fuzz_${name} ${ARG_SOURCES})
  target_link_libraries(fuzz_${name} PRIVATE ${ARG_LIBS})
  target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  add_dependencies(fuzz fuzz_${name})
endfunction()
