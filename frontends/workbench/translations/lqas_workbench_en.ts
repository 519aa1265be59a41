<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>lqas::SurveyPage</name>
    <message numerus="yes">
        <source>%n area(s): %1 above, %2 below, %3 without a rule.</source>
        <translation>
            <numerusform>%n area: %1 above, %2 below, %3 without a rule.</numerusform>
            <numerusform>%n areas: %1 above, %2 below, %3 without a rule.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n area(s): %1 above, %2 below.</source>
        <translation>
            <numerusform>%n area: %1 above, %2 below.</numerusform>
            <numerusform>%n areas: %1 above, %2 below.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n area(s): %1 low, %2 moderate, %3 high.</source>
        <translation>
            <numerusform>%n area: %1 low, %2 moderate, %3 high.</numerusform>
            <numerusform>%n areas: %1 low, %2 moderate, %3 high.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lqas::TabulationCells</name>
    <message numerus="yes">
        <source>%1: %n area(s), %2 low, %3 moderate, %4 high.</source>
        <translation>
            <numerusform>%1: %n area, %2 low, %3 moderate, %4 high.</numerusform>
            <numerusform>%1: %n areas, %2 low, %3 moderate, %4 high.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n area(s), %2 above, %3 below, %4 without a rule.</source>
        <translation>
            <numerusform>%1: %n area, %2 above, %3 below, %4 without a rule.</numerusform>
            <numerusform>%1: %n areas, %2 above, %3 below, %4 without a rule.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n area(s), %2 above, %3 below.</source>
        <translation>
            <numerusform>%1: %n area, %2 above, %3 below.</numerusform>
            <numerusform>%1: %n areas, %2 above, %3 below.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n excluded</source>
        <translation>
            <numerusform>%1; %n excluded</numerusform>
            <numerusform>%1; %n excluded</numerusform>
        </translation>
    </message>
</context>
</TS>
