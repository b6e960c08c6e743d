# Run after a test executable links (cmake -P): lists its GoogleTest cases with the file
# each is written in, and writes them as pw_case(<name> <filter> <file> <disabled>) lines
# for cmake/TestCases.cmake.
#   PW_EXE       the test executable
#   PW_CASES     the file to write
#   PW_WORK_DIR  where the executable runs
set(json "${PW_CASES}.json")
file(REMOVE "${json}")
execute_process(
  COMMAND "${PW_EXE}" --gtest_list_tests "--gtest_output=json:${json}"
  WORKING_DIRECTORY "${PW_WORK_DIR}"
  TIMEOUT 60
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT EXISTS "${json}")
  message(FATAL_ERROR "Listing the tests of ${PW_EXE} failed (${result}):\n${output}")
endif()
file(READ "${json}" doc)

set(lines "")
string(JSON suite_count LENGTH "${doc}" testsuites)
if(suite_count GREATER 0)
  math(EXPR last_suite "${suite_count} - 1")
  foreach(s RANGE ${last_suite})
    # Each suite's own text, so that the lookups below parse only that.
    string(JSON suite GET "${doc}" testsuites ${s})
    string(JSON suite_name GET "${suite}" name)
    string(JSON case_count LENGTH "${suite}" testsuite)
    if(case_count EQUAL 0)
      continue()
    endif()
    math(EXPR last_case "${case_count} - 1")
    foreach(c RANGE ${last_case})
      string(JSON case_name GET "${suite}" testsuite ${c} name)
      string(JSON case_file GET "${suite}" testsuite ${c} file)
      # CTest names leave out the DISABLED_ prefix; such tests are added disabled.
      set(disabled 0)
      if(suite_name MATCHES "^DISABLED_" OR case_name MATCHES "^DISABLED_")
        set(disabled 1)
      endif()
      string(REGEX REPLACE "^DISABLED_" "" pretty_suite "${suite_name}")
      string(REGEX REPLACE "^DISABLED_" "" pretty_case "${case_name}")
      string(APPEND lines "pw_case([==[${pretty_suite}.${pretty_case}]==] [==[${suite_name}.${case_name}]==] "
                          "[==[${case_file}]==] ${disabled})\n")
    endforeach()
  endforeach()
endif()
file(REMOVE "${json}")
# Written only when it changes, so that CTest and the build see a stable file.
file(WRITE "${PW_CASES}.new" "${lines}")
file(COPY_FILE "${PW_CASES}.new" "${PW_CASES}" ONLY_IF_DIFFERENT)
file(REMOVE "${PW_CASES}.new")
