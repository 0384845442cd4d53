# The programs themselves, run as a person or CI would run them.

add_test(NAME Game.StartsAndEndsAsItShould
    COMMAND ${with_display} ${CMAKE_CURRENT_SOURCE_DIR}/run_game.sh ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR})
set_tests_properties(Game.StartsAndEndsAsItShould PROPERTIES RESOURCE_LOCK display)

add_test(NAME Autoplay.OneSeedWinsTheFirstMissionAlikeTwice COMMAND bash -c
    [[first=$("$0" --mission 1) && second=$("$0" --mission 1) && echo "$first" && test "$first" = "$second"]]
    $<TARGET_FILE:quorvil-autoplay>)

# quorvil_autoplay(<name> <argument>... [LOSES]): a run of the scripted player. It must succeed, or with LOSES play its
# mission to a defeat. An error in the log, or in VR a word from the validation layer, fails both kinds.
function(quorvil_autoplay name)
    cmake_parse_arguments(PARSE_ARGV 1 arg LOSES "" "")
    set(command $<TARGET_FILE:quorvil-autoplay> ${arg_UNPARSED_ARGUMENTS})
    if("--vr" IN_LIST command)
        add_test(NAME Autoplay.${name} COMMAND ${with_display} ${command})
        set_tests_properties(Autoplay.${name} PROPERTIES RESOURCE_LOCK display)
    else()
        add_test(NAME Autoplay.${name} COMMAND ${command})
    endif()
    if(arg_LOSES)
        set_tests_properties(Autoplay.${name} PROPERTIES
            PASS_REGULAR_EXPRESSION "level_[0-9]+ lost" FAIL_REGULAR_EXPRESSION "error: ")
    endif()
endfunction()

quorvil_autoplay(WinsTheCampaign --campaign)
# Someone on a first try wins every mission, except perhaps one in the last region, the Foundry of missions 25 to 30,
# where the campaign then ends. Nothing else may go wrong.
add_test(NAME Autoplay.WinsTheCampaignCasually COMMAND bash -c [[
    out=$("$0" --campaign --player casual 2>&1); passed=$?; echo "$out"
    ((passed == 0)) || { ((passed == 1)) && ! grep -q "^error: " <<<"$out" && grep -Eq "^level_(2[5-9]|30) lost " <<<"$out"; }]]
    $<TARGET_FILE:quorvil-autoplay>)
quorvil_autoplay(PassesTheTutorial --mission 0)
quorvil_autoplay(PassesTheTutorialInVr --mission 0 --vr)
quorvil_autoplay(PlaysFromTheMenuThroughMission1InVr --campaign --until 1 --vr)

quorvil_autoplay(ToursInVr --tour --vr)
foreach(language English Russian German Spanish ChineseSimplified)
    quorvil_autoplay(ToursIn${language} --tour --language ${language})
endforeach()

foreach(mission RANGE 1 30)
    quorvil_autoplay(LosesMission${mission}WhenIdle --mission ${mission} --player idle LOSES)
endforeach()
foreach(mission RANGE 26 30)
    quorvil_autoplay(LosesMission${mission}WithoutUpgrades --mission ${mission} --no-upgrades LOSES)
endforeach()

# Shows that every benchmark still runs. Its times are not judged.
add_test(NAME Bench.RunsEveryBenchmark COMMAND ${with_display} $<TARGET_FILE:quorvil-bench> --brief)
set_tests_properties(Bench.RunsEveryBenchmark PROPERTIES RESOURCE_LOCK display)

# A short round of each attack; docs/testing.md has the long ones.
add_test(NAME Attack.Monkey COMMAND quorvil-monkey --rounds 3 --seconds 200)
add_test(NAME Attack.MonkeyInHeadset COMMAND ${with_display} $<TARGET_FILE:quorvil-monkey> --vr --seconds 200 --draw-every 1000)
add_test(NAME Attack.Pacing COMMAND quorvil-pacing 2)
add_test(NAME Attack.Kill COMMAND quorvil-kill --kills 16)
# Where ptrace is refused, the kill attack says that it was not tried: ctest's skip, not a failure.
add_test(NAME Attack.KillSkipsWherePtraceIsRefused COMMAND bash -c
    [["$0" "$1" --kills 2; code=$?; ((code != 125)) || exit 77; ((code == 77))]]
    $<TARGET_FILE:without_ptrace> $<TARGET_FILE:quorvil-kill>)
add_test(NAME Attack.Fuzz COMMAND quorvil-fuzz --runs 100)
add_test(NAME Attack.HostileMachine
    COMMAND ${with_display} ${CMAKE_CURRENT_SOURCE_DIR}/attacks/machine/hostile_machine.sh ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR})
set_tests_properties(Attack.MonkeyInHeadset Attack.HostileMachine PROPERTIES RESOURCE_LOCK display)
set_tests_properties(Attack.Kill Attack.KillSkipsWherePtraceIsRefused Attack.HostileMachine PROPERTIES SKIP_RETURN_CODE 77)
