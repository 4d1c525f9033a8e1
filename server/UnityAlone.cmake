# The local server's files that compile on their own, wherever they are built
# (its library, the fuzz entries): the two that read the HTTP library, whose
# definitions the precompiled headers were not built with, and those that name
# their message package `msg` or open it with a using-directive, which the files
# after them in a batch would see.
list(APPEND VELMORA_UNITY_ALONE server/LocalServer.cpp server/web/WebService.cpp)
foreach(name IN ITEMS Cave Exploration FreeSummons Guild HeroGrowth HeroMaterials HeroSwap Investments LevelUp LuckyDraw
                      SkillOffers Village Friends Mailbox RankRace)
  list(APPEND VELMORA_UNITY_ALONE server/game/${name}.cpp)
endforeach()
