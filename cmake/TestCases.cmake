# Read by CTest through a target's <target>_tests.cmake (see cmake/TestFiles.cmake), which
# sets pw_target, pw_exe, pw_work_dir, pw_label, pw_files, pw_kinds, pw_file_labels,
# pw_env_<kind>, pw_cases and pw_cost (0: none). Adds one test per case listed in pw_cases, with the labels
# and environment of the kind of the file the case is written in, and the file's own label
# ("-" for none). A file outside the list counts as plain.
if(NOT EXISTS "${pw_cases}")
  add_test("${pw_target}_NOT_BUILT" "${pw_target}_NOT_BUILT")
  return()
endif()

function(pw_case name filter file disabled)
  list(FIND pw_files "${file}" index)
  # A compiler cache that rewrites paths below its base folder leaves the file relative to
  # where it was compiled (../tests/x.cpp): then the listed file ending in the same path.
  if(index EQUAL -1 AND NOT IS_ABSOLUTE "${file}")
    string(REGEX REPLACE "^(\\.\\.?/)+" "" tail "${file}")
    set(tail "/${tail}")
    string(LENGTH "${tail}" tail_length)
    set(i 0)
    foreach(listed IN LISTS pw_files)
      string(LENGTH "${listed}" listed_length)
      math(EXPR start "${listed_length} - ${tail_length}")
      if(start GREATER_EQUAL 0)
        string(SUBSTRING "${listed}" ${start} -1 end)
        if(end STREQUAL tail)
          set(index ${i})
          break()
        endif()
      endif()
      math(EXPR i "${i} + 1")
    endforeach()
  endif()
  set(kind plain)
  set(file_label "-")
  if(index GREATER -1)
    list(GET pw_kinds ${index} kind)
    list(GET pw_file_labels ${index} file_label)
  endif()
  set(labels "${pw_label}")
  if(NOT kind STREQUAL "plain")
    list(APPEND labels "${kind}")
  endif()
  if(NOT file_label STREQUAL "-")
    list(APPEND labels "${file_label}")
  endif()
  add_test("${name}" "${pw_exe}" "--gtest_filter=${filter}" --gtest_also_run_disabled_tests)
  set_tests_properties("${name}" PROPERTIES
    LABELS "${labels}"
    ENVIRONMENT "${pw_env_${kind}}"
    WORKING_DIRECTORY "${pw_work_dir}"
    SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]"
    TIMEOUT 300)
  if(pw_cost GREATER 0)
    set_tests_properties("${name}" PROPERTIES COST ${pw_cost})
  endif()
  if(disabled)
    set_tests_properties("${name}" PROPERTIES DISABLED TRUE)
  endif()
endfunction()

include("${pw_cases}")
