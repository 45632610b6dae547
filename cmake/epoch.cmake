# Read by CPack before it makes the package (CPACK_PROJECT_CONFIG_FILE): the
# package's times are those of dist/epoch.sh, SOURCE_DATE_EPOCH or the
# commit's, however CPack is started.
execute_process(COMMAND sh ${CPACK_MAXGAP_SOURCE}/dist/epoch.sh ${CPACK_MAXGAP_SOURCE}
  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_VARIABLE why RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${why}")
elseif(why)
  message(NOTICE "${why}")
endif()
set(ENV{SOURCE_DATE_EPOCH} ${epoch})
