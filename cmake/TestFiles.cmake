# Test executables whose CTest labels and environment come from the kind of the file
# each test is written in:
#
#   pw_add_test_executable(<target> <label>
#     engine/DataBaseTest.cpp            # plain
#     GL engine/GlDrawTest.cpp           # needs an OpenGL ES context: label "gl"
#     AUDIO engine/SoundManagerTest.cpp  # uses the audio kit: label "audio"
#     LABEL rt11 game/paint/tracks/Rt11Test.cpp  # one more label for this file's tests
#     COST 30                            # every case's CTest COST (see below)
#   )
#
# A kind word (and LABEL with its name) applies to the file after it on the same line, so
# the lists stay one file per line. Every test gets the label <label>, its kind's label
# and its file's label, and the environment PW_TEST_ENV (plain and audio) or
# PW_TEST_ENV_GL (gl), read from the caller's scope.
#
# COST gives every case of the executable that CTest COST, about the seconds a case takes in
# the sanitizer tree. A fresh tree has no timings: CTest starts the costliest tests first and
# the rest in the order declared, so long cases declared late would end the run on their own.
#
# After each link the executable lists its tests with their files (cmake/TestList.cmake);
# CTest adds one test per case (cmake/TestCases.cmake), named <Suite>.<Test> as before.
set(PW_TEST_LIST_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/TestList.cmake)
set(PW_TEST_CASES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/TestCases.cmake)

function(pw_add_test_executable target label)
  set(sources)
  set(files)
  set(kinds)
  set(kind plain)
  set(file_labels)
  set(file_label "")
  set(expect_label FALSE)
  set(cost 0)
  set(expect_cost FALSE)
  foreach(arg IN LISTS ARGN)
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
      if(NOT kind STREQUAL "plain")
        message(FATAL_ERROR "${target}: two kinds in a row before '${arg}'")
      endif()
      string(TOLOWER "${arg}" kind)
      continue()
    endif()
    get_filename_component(path "${arg}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    # A file listed twice (say, once with a kind and once without, after a merge) would
    # get whichever kind comes first.
    if(path IN_LIST files)
      message(FATAL_ERROR "${target}: ${arg} is listed twice")
    endif()
    list(APPEND sources "${arg}")
    list(APPEND files "${path}")
    list(APPEND kinds "${kind}")
    set(kind plain)
    if(file_label STREQUAL "")
      list(APPEND file_labels "-")
    else()
      list(APPEND file_labels "${file_label}")
    endif()
    set(file_label "")
  endforeach()
  if(NOT kind STREQUAL "plain" OR expect_label OR NOT file_label STREQUAL "")
    message(FATAL_ERROR "${target}: a kind word or label with no file after it")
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
