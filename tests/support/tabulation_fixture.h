// SPDX-License-Identifier: MIT
#pragma once

// A small survey as a data-collection tool exports it (byte-order mark,
// semicolons, quoted labels holding the separator, blanks where skip
// logic left them, "dont_know", a remark over two lines), with the
// indicators and areas files that go with it. Counted by hand:
//
//            Measles (2 classes)        Bed net (3 classes)
//   Nord     3 of 5, 1 excluded         3 of 4, 2 excluded
//   Sud      3 of 3, 1 excluded         2 of 3, 1 excluded
//   Est      listed, no records

namespace lqas::test_support {

inline constexpr const char* kFixtureRecords =
    "\xEF\xBB\xBF\"_uuid\";\"Supervision area\";\"child_vaccinated\";\"bednet_use\";\"remarks\"\r\n"
    "\"r01\";\"Nord\";\"Yes\";\"Yes; last night\";\"\"\r\n"
    "\"r02\";\"Nord\";\"yes \";\"No\";\"dog; barked\"\r\n"
    "\"r03\";\"Nord\";\"NO\";\"dont_know\";\"\"\r\n"
    "\"r04\";\"Nord\";\"dont_know\";\"YES; LAST NIGHT\";\"\"\r\n"
    "\"r05\";\"Sud\";\"yes\";\"\";\"said \"\"later\"\"\"\r\n"
    "\"r06\";\"Sud\";\"\";\"no\";\"two\r\nlines\"\r\n"
    "\"r07\";\"Nord\";\"No\";\"yes; last night\";\"\"\r\n"
    "\"r08\";\"Sud\";\"YES\";\"Yes; last night\";\"\"\r\n"
    "\"r09\";\"Sud\";\"Yes\";\"Yes; last night\";\"\"\r\n"
    "\"r10\";\"Nord\";\"yes\";\"\";\"\"\r\n";

inline constexpr const char* kFixtureIndicators =
    "indicator,column,positive,negative,excluded,lower,upper,classes\n"
    "Measles,child_vaccinated,yes,no,dont_know,50,80,2\n"
    "Bed net,bednet_use,yes; last night,no,dont_know,40,70,3\n";

inline constexpr const char* kFixtureAreas = "area,population\nSud,120\nNord,200\nEst,300\n";

inline constexpr const char* kFixtureAreaColumn = "Supervision area";

}  // namespace lqas::test_support
