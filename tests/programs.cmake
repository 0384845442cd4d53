# The programs themselves, run as a person or CI would run them.

add_test(NAME Game.StartsAndEndsAsItShould
    COMMAND ${with_display} ${CMAKE_CURRENT_SOURCE_DIR}/run_game.sh ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR})
set_tests_properties(Game.StartsAndEndsAsItShould PROPERTIES RESOURCE_LOCK display)

add_test(NAME Autoplay.OneSeedWinsTheFirstMissionAlikeTwice COMMAND bash -c
    [[first=$("$0" --mission 1) && second=$("$0" --mission 1) && echo "$first" && test "$first" = "$second"]]
    $<TARGET_FILE:quorvil-autoplay>)

# Shows that every benchmark still runs. Its times are not judged.
add_test(NAME Bench.RunsEveryBenchmark COMMAND ${with_display} $<TARGET_FILE:quorvil-bench> --brief)
set_tests_properties(Bench.RunsEveryBenchmark PROPERTIES RESOURCE_LOCK display)
