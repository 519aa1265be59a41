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
</context>
</TS>
