<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>TMakerWindow</name>
    <message>
        <source># A line &quot;? ...&quot; begins a question, &quot;+ ...&quot; is its right answer and &quot;- ...&quot; each of its four wrong ones; &quot;picture: photo.jpg&quot; adds a photo; lines that begin with &quot;#&quot; are comments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New questions file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a questions file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check a quiz folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmor Quiz Maker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New questions file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No questions file open: make a new one, open one, or drop one on this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language of the quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ukrainian (Uk)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian (Ru)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiz &amp;folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiz folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Questions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;indings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As the pupil sees it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Make the quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress of the make</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add to the menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check a quiz fol&amp;der…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages of velmor-quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No text editor opened %1; open it in yours. This window checks it each time it is saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no text)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the whole file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot check %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n error(s) to mend before the quiz can be made</source>
        <translation>
            <numerusform>%n error to mend before the quiz can be made</numerusform>
            <numerusform>%n errors to mend before the quiz can be made</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n warning(s)</source>
        <translation>
            <numerusform>; %n warning</numerusform>
            <numerusform>; %n warnings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s), no errors</source>
        <translation>
            <numerusform>%n question, no errors</numerusform>
            <numerusform>%n questions, no errors</numerusform>
        </translation>
    </message>
    <message>
        <source>: ready to make</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making the quiz and its menu entry…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making the quiz…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled: the quiz in %1 is as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quiz is made in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quiz was not made: mend the errors above; the quiz in %1 is as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quiz could not be made; the messages above say why.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no errors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: %n error(s).</source>
        <translation>
            <numerusform>%1: %n error.</numerusform>
            <numerusform>%1: %n errors.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TQuestionPreview</name>
    <message>
        <source>Preview of the question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture of the question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quiz shows the five answers in random order; the right one is first here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No question selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
