# Test executables whose CTest labels and environment come from the kind of the file
# each test is written in, the kind read from the file's name:
#
#   <Name>Test.cpp                 plain
#   Gl<Name>Test.cpp, <Name>GlTest.cpp or <Name>GLTest.cpp
#                                  needs an OpenGL ES context: label "gl"
#   <Name with Audio>Test.cpp      uses the audio kit: label "audio"
#
#   pw_add_test_executable(<target> <label>
#     FOLDERS engine gui             # every *Test.cpp of these folders (of tests/) ...
#     engine/support/Fixture.cpp     # ... and the sources listed, tests or support
#     LABEL rt11 game/paint/tracks/Rt11Test.cpp  # one more label for this file's tests
#     COST 30                        # every case's CTest COST (see below)
#   )
#
# A test of a folder that links into another executable than its folder's is named once, by
# pw_tests_elsewhere(<target> <files>...) before the executables: the folder's executable
# leaves it out, <target> takes it. So a new test file needs no line anywhere unless it is
# such a test. LABEL with its name applies to the file after it, so the lists stay one file
# per line. Every test gets the label <label>, its kind's label and its file's label, and the
# environment PW_TEST_ENV (plain and audio) or PW_TEST_ENV_GL (gl), read from the caller's
# scope. pw_check_test_files() at the end fails the configure on a test file no executable
# takes.
#
# COST gives every case of the executable that CTest COST, about the seconds a case takes in
# the sanitizer tree. A fresh tree has no timings: CTest starts the costliest tests first and
# the rest in the order declared, so long cases declared late would end the run on their own.
#
# After each link the executable lists its tests with their files (cmake/TestList.cmake);
# CTest adds one test per case (cmake/TestCases.cmake), named <Suite>.<Test> as before.
set(PW_TEST_LIST_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/TestList.cmake)
set(PW_TEST_CASES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/TestCases.cmake)

# The kind of a test file from its name: plain, gl or audio.
function(pw_test_kind file out)
  get_filename_component(stem "${file}" NAME_WE)
  string(REGEX REPLACE "Test$" "" stem "${stem}")
  if(stem MATCHES "^Gl[A-Z]|Gl$|GL$")
    set(${out} gl PARENT_SCOPE)
  elseif(stem MATCHES "Audio")
    set(${out} audio PARENT_SCOPE)
  else()
    set(${out} plain PARENT_SCOPE)
  endif()
endfunction()

# Tests of one executable's folders that <target> takes instead (its arguments as
# pw_add_test_executable takes them: files, LABEL <name> <file>).
function(pw_tests_elsewhere target)
  set(expect_label FALSE)
  foreach(arg IN LISTS ARGN)
    if(expect_label)
      set(expect_label FALSE)
    elseif(arg STREQUAL "LABEL")
      set(expect_label TRUE)
    else()
      set_property(GLOBAL APPEND PROPERTY PW_TESTS_ELSEWHERE "${arg}")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY PW_TESTS_ELSEWHERE_${target} ${ARGN})
endfunction()

# Fails the configure on a *Test.cpp under the caller's folder that no executable takes.
function(pw_check_test_files)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp")
  get_property(taken GLOBAL PROPERTY PW_TEST_FILES_TAKEN)
  get_property(elsewhere GLOBAL PROPERTY PW_TESTS_ELSEWHERE)
  foreach(file IN LISTS all)
    if(NOT file IN_LIST taken)
      message(FATAL_ERROR "tests/${file}: no test executable takes it (its folder is no executable's FOLDERS)")
    endif()
  endforeach()
  foreach(file IN LISTS elsewhere)
    if(NOT file IN_LIST taken)
      message(FATAL_ERROR "tests/${file}: named by pw_tests_elsewhere, but its executable is never added")
    endif()
  endforeach()
endfunction()

function(pw_add_test_executable target label)
  # The folders' tests (less those taken elsewhere), then this target's tests of other
  # folders, then the arguments as given.
  set(args)
  set(rest)
  set(in_folders FALSE)
  get_property(elsewhere GLOBAL PROPERTY PW_TESTS_ELSEWHERE)
  foreach(arg IN LISTS ARGN)
    if(arg STREQUAL "FOLDERS")
      set(in_folders TRUE)
    elseif(in_folders AND NOT arg MATCHES "[.]cpp$" AND NOT arg STREQUAL "LABEL" AND NOT arg STREQUAL "COST")
      file(GLOB found CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}"
           "${CMAKE_CURRENT_SOURCE_DIR}/${arg}/*Test.cpp")
      if(NOT found)
        message(FATAL_ERROR "${target}: no test in the folder ${arg}")
      endif()
      list(SORT found)
      foreach(file IN LISTS found)
        if(NOT file IN_LIST elsewhere)
          list(APPEND args "${file}")
        endif()
      endforeach()
    else()
      set(in_folders FALSE)
      list(APPEND rest "${arg}")
    endif()
  endforeach()
  get_property(mine GLOBAL PROPERTY PW_TESTS_ELSEWHERE_${target})
  list(APPEND args ${mine} ${rest})

  set(sources)
  set(files)
  set(kinds)
  set(kind plain)
  set(file_labels)
  set(file_label "")
  set(expect_label FALSE)
  set(cost 0)
  set(expect_cost FALSE)
  foreach(arg IN LISTS args)
    if(expect_cost)
      if(NOT arg MATCHES "^[0-9]+$")
        message(FATAL_ERROR "${target}: COST takes whole seconds, not '${arg}'")
      endif()
      set(cost "${arg}")
      set(expect_cost FALSE)
      continue()
    endif()
    if(arg STREQUAL "COST")
      set(expect_cost TRUE)
      continue()
    endif()
    if(expect_label)
      set(file_label "${arg}")
      set(expect_label FALSE)
      continue()
    endif()
    if(arg STREQUAL "LABEL")
      if(NOT file_label STREQUAL "")
        message(FATAL_ERROR "${target}: two labels in a row before '${arg}'")
      endif()
      set(expect_label TRUE)
      continue()
    endif()
    if(arg STREQUAL "GL" OR arg STREQUAL "AUDIO")
      message(FATAL_ERROR "${target}: '${arg}' before a file: a test's kind comes from its file name "
                          "(Gl...Test.cpp, ...GlTest.cpp, ...Audio...Test.cpp)")
    endif()
    get_filename_component(path "${arg}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    # A file listed and found in a folder too (after a merge, say) would be compiled twice.
    if(path IN_LIST files)
      message(FATAL_ERROR "${target}: ${arg} is listed twice (or listed and in one of its FOLDERS)")
    endif()
    pw_test_kind("${arg}" kind)
    list(APPEND sources "${arg}")
    list(APPEND files "${path}")
    list(APPEND kinds "${kind}")
    file(RELATIVE_PATH taken "${CMAKE_CURRENT_SOURCE_DIR}" "${path}")
    set_property(GLOBAL APPEND PROPERTY PW_TEST_FILES_TAKEN "${taken}")
    if(file_label STREQUAL "")
      list(APPEND file_labels "-")
    else()
      list(APPEND file_labels "${file_label}")
    endif()
    set(file_label "")
  endforeach()
  if(expect_label OR NOT file_label STREQUAL "")
    message(FATAL_ERROR "${target}: a label with no file after it")
  endif()
  if(expect_cost)
    message(FATAL_ERROR "${target}: COST with no seconds after it")
  endif()
  add_executable(${target} ${sources})

  set(dir "${CMAKE_CURRENT_BINARY_DIR}")
  set(cases "${dir}/${target}_cases.cmake")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D "PW_EXE=$<TARGET_FILE:${target}>" -D "PW_CASES=${cases}" -D "PW_WORK_DIR=${dir}"
            -P "${PW_TEST_LIST_SCRIPT}"
    BYPRODUCTS "${cases}"
    VERBATIM)

  # Read by CTest: this target's files, kinds and environments, then its cases.
  set(script "${dir}/${target}_tests.cmake")
  file(GENERATE OUTPUT "${script}" CONTENT "# Written by pw_add_test_executable; read by CTest.
set(pw_target [==[${target}]==])
set(pw_exe [==[$<TARGET_FILE:${target}>]==])
set(pw_work_dir [==[${dir}]==])
set(pw_label [==[${label}]==])
set(pw_files [==[${files}]==])
set(pw_kinds [==[${kinds}]==])
set(pw_file_labels [==[${file_labels}]==])
set(pw_env_plain [==[${PW_TEST_ENV}]==])
set(pw_env_audio [==[${PW_TEST_ENV}]==])
set(pw_env_gl [==[${PW_TEST_ENV_GL}]==])
set(pw_cases [==[${cases}]==])
set(pw_cost [==[${cost}]==])
include([==[${PW_TEST_CASES_SCRIPT}]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()
