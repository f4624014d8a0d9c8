# Fails when the committed catalogue of the program's texts is not what lupdate makes of the
# sources: a text of src/texts it lacks, or one it holds that the sources dropped. lupdate updates
# a copy of it, which must come out the same; the difference is printed.
# Usage: cmake -DLUPDATE=... -DCATALOGUE=... -DSOURCES=a.h,b.h -DOPTIONS=-a,b,... -DWORK=... -P check_catalogue.cmake
string(REPLACE "," ";" sources "${SOURCES}")
string(REPLACE "," ";" options "${OPTIONS}")
file(MAKE_DIRECTORY ${WORK})
set(copy ${WORK}/zintra-calculator.ts)
file(COPY_FILE ${CATALOGUE} ${copy})
execute_process(COMMAND ${LUPDATE} ${options} ${sources} -ts ${copy} -silent RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "lupdate failed on ${copy}")
endif()
execute_process(COMMAND diff -u ${CATALOGUE} ${copy} RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${CATALOGUE} is not the catalogue of the sources' texts (the lines marked + are missing from "
          "it): regenerate it with `cmake --build BUILD --target zintra-calculator_lupdate`")
endif()
