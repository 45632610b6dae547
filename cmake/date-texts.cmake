# The texts that carry the release's date, made from their sources in doc/
# by each build in which what dates them may have changed
# (cmake/texts.cmake): the manual page's date and the changelog's newest entry
# are the time that the archives carry (dist/epoch.sh), so that each
# release's texts are dated as it is, the same from any build of it. A text
# is written only when it changes; what epoch.sh says of the date (1980, for
# want of a commit) is said when the texts are written with it, once, and
# what it cannot read stops the build.
#   cmake -DSOURCE=DIR -DBINARY=DIR -DPROJECT_VERSION=V -DMAXGAP_MAINTAINER=M -P date-texts.cmake
execute_process(COMMAND sh ${SOURCE}/dist/epoch.sh ${SOURCE} OUTPUT_VARIABLE epoch
  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_VARIABLE why ERROR_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${why}")
endif()
set(ENV{SOURCE_DATE_EPOCH} ${epoch})
string(TIMESTAMP MANUAL_DATE "%B %d, %Y" UTC)
string(REGEX REPLACE " 0([1-9]), " " \\1, " MANUAL_DATE "${MANUAL_DATE}")
string(TIMESTAMP CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(was)
if(EXISTS ${BINARY}/changelog)
  file(READ ${BINARY}/changelog was)
endif()
configure_file(${SOURCE}/doc/maxgap.1.in ${BINARY}/maxgap.1 @ONLY)
configure_file(${SOURCE}/doc/changelog.in ${BINARY}/changelog @ONLY)
file(READ ${BINARY}/changelog is)
if(why AND NOT was STREQUAL is)
  message(NOTICE "${why}")
endif()
