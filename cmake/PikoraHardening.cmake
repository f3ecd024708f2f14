# The hardening Debian builds its packages with (dpkg-buildflags with
# hardening=+all), for every target: a Pikora built here and packaged by
# CPack gets what a package built by Debian's own tools would get.

# Position-independent executables, so that the loader can place the
# program at a random address.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
# Checked string and memory functions need the optimizer, and give the
# sanitizers' own interceptors nothing to see: not in Debug, not under ASan.
if(NOT PIKORA_SANITIZE AND NOT PIKORA_FUZZ)
  set(PIKORA_FORTIFIED $<NOT:$<CONFIG:Debug>>)
else()
  set(PIKORA_FORTIFIED 0)
endif()
add_compile_definitions($<${PIKORA_FORTIFIED}:_FORTIFY_SOURCE=2>)
# Relocations resolved at start and then made read-only.
add_link_options(LINKER:-z,relro LINKER:-z,now)
