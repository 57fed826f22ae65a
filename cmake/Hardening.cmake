# A release build takes Debian's hardening flags (dpkg-buildflags with hardening=+all: fortified
# functions, stack protector, full RELRO with immediate binding, PIE), so that the package passes
# lintian's hardening checks. Builds with the sanitizers or for fuzzing keep their own flags.
if(NOT STADOVAR_SANITIZE AND NOT STADOVAR_FUZZ AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$")
    find_program(STADOVAR_DPKG_BUILDFLAGS dpkg-buildflags)
    if(STADOVAR_DPKG_BUILDFLAGS)
        foreach(kind IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
            execute_process(
                COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                        ${STADOVAR_DPKG_BUILDFLAGS} --get ${kind}
                OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
            separate_arguments(flags UNIX_COMMAND "${flags}")
            if(kind STREQUAL "LDFLAGS")
                add_link_options(${flags})
            else()
                add_compile_options(${flags})
            endif()
        endforeach()
    endif()
endif()
