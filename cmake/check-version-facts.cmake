# Run by CTest as cmake -DVERSION=... -DSOURCE_DIR=... -P this-file: fails
# when a document that names Hueloom's version names another one than
# project(VERSION). Each check reads every mention, so a stale one among
# current ones is found too.

# check_mentions(FILE REGEX PREFIX SUFFIX): every match of REGEX in FILE must
# be PREFIX${VERSION}SUFFIX, and there must be at least one.
function(check_mentions file regex prefix suffix)
  file(READ ${SOURCE_DIR}/${file} text)
  string(REGEX MATCHALL "${regex}" mentions "${text}")
  if(NOT mentions)
    message(SEND_ERROR "${file}: no version found (looked for ${regex})")
  endif()
  foreach(mention IN LISTS mentions)
    if(NOT mention STREQUAL "${prefix}${VERSION}${suffix}")
      message(SEND_ERROR "${file}: '${mention}' does not name the project version ${VERSION}")
    endif()
  endforeach()
endfunction()

set(number "[0-9]+\\.[0-9]+\\.[0-9]+")
# The man page's header and its --version examples.
check_mentions(man/hueloom-cli.1 "Hueloom ${number}" "Hueloom " "")
# The README's package file names.
check_mentions(README.md "hueloom_${number}_amd64\\.deb" "hueloom_" "_amd64.deb")

# The software centre shows the first release listed as the newest.
file(READ ${SOURCE_DIR}/data/io.github.hueloom.Hueloom.metainfo.xml metainfo)
string(REGEX MATCH "<release version=\"([^\"]*)\"" newest "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(SEND_ERROR "data/io.github.hueloom.Hueloom.metainfo.xml: the newest release is '${CMAKE_MATCH_1}', "
                     "not the project version ${VERSION}")
endif()
