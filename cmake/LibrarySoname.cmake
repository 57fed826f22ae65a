# library_soname(<variable> <library file>): the name under which the dynamic loader finds a
# shared library at run time, with its ABI version ("libxlsxwriter.so.4"), read from the file's
# SONAME. A library that the program loads itself, when first needed, is loaded by that name, so
# that it is the ABI of the headers it was built with.
function(library_soname variable library)
    get_filename_component(file "${library}" REALPATH)
    execute_process(COMMAND "${CMAKE_OBJDUMP}" -p "${file}" OUTPUT_VARIABLE headers
                    RESULT_VARIABLE failed)
    if(failed OR NOT headers MATCHES "SONAME +([^ \n]+)")
        message(FATAL_ERROR "The SONAME of ${library} cannot be read")
    endif()
    set(${variable} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()
