<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: MIT -->
<!-- English plural forms: the sources name a count as "%n area(s)", and
     these give "1 area" and "2 areas". Every other text is its own source. -->
<TS version="2.1" language="en">
<context>
    <name>lqas::SurveyPage</name>
    <message numerus="yes">
        <source>%n area(s): %1 above, %2 below</source>
        <translation>
            <numerusform>%n area: %1 above, %2 below</numerusform>
            <numerusform>%n areas: %1 above, %2 below</numerusform>
        </translation>
    </message>
</context>
</TS>
