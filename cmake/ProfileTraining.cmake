# Runs the profile training program (cmake -P): TRAINER, GEN_DIR (where it writes its counts),
# USE_DIR (where the profiled objects read them, a copy made once the run succeeded) and DIGEST
# (a header naming the counts' digest, rewritten only when they change).
# A failed training leaves no counts: a warning, and the files are built without a profile.
file(REMOVE_RECURSE ${GEN_DIR} ${USE_DIR})
file(MAKE_DIRECTORY ${GEN_DIR} ${USE_DIR})
execute_process(COMMAND ${TRAINER} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(digest "")
if(NOT rc EQUAL 0)
  message(WARNING "The profile training failed (${rc}): the simulation and painter files are built without a "
                  "profile.\n${out}${err}")
else()
  file(GLOB counts RELATIVE ${GEN_DIR} ${GEN_DIR}/*.gcda)
  list(SORT counts)
  foreach(name IN LISTS counts)
    file(COPY_FILE ${GEN_DIR}/${name} ${USE_DIR}/${name})
    file(SHA256 ${GEN_DIR}/${name} sum)
    string(APPEND digest "${name} ${sum}\n")
  endforeach()
endif()
string(SHA256 digest "${digest}")
set(text "#define PW_PROFILE_DIGEST \"${digest}\"\n")
set(old "")
if(EXISTS ${DIGEST})
  file(READ ${DIGEST} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${DIGEST} "${text}")
endif()
