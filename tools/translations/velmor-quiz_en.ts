<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>velmor-quiz</name>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>there is no %1: a pupil who ticks &quot;%2&quot; and presses &quot;Почати&quot; sees &quot;Текстовий файл не знайдено!&quot; on the first answer button</source>
        <translation>there is no %1: a pupil who ticks &quot;%2&quot; and presses &quot;Почати&quot; sees &quot;Текстовий файл не знайдено!&quot; on the first answer button</translation>
    </message>
    <message>
        <source>there is no %1: the quiz shows &quot;Текстовий файл не знайдено!&quot;</source>
        <translation>there is no %1: the quiz shows &quot;Текстовий файл не знайдено!&quot;</translation>
    </message>
    <message>
        <source>the quiz cannot open the file and shows the error box %1</source>
        <translation>the quiz cannot open the file and shows the error box %1</translation>
    </message>
    <message numerus="yes">
        <source>an empty line where a picture name belongs: the quiz ends here and never reads the %n questions below; remove the empty line</source>
        <translation>
            <numerusform>an empty line where a picture name belongs: the quiz ends here and never reads the %n question below; remove the empty line</numerusform>
            <numerusform>an empty line where a picture name belongs: the quiz ends here and never reads the %n questions below; remove the empty line</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the %n questions from here on, after the 255th, are not checked: the quiz never shows more than 255</source>
        <translation>
            <numerusform>the %n question from here on, after the 255th, is not checked: the quiz never shows more than 255</numerusform>
            <numerusform>the %n questions from here on, after the 255th, are not checked: the quiz never shows more than 255</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>byte 0x98 in %n more lines, from this one on, is no character in Windows-1251: the button shows a placeholder for it</source>
        <translation>
            <numerusform>byte 0x98 in %n more line, from this one on, is no character in Windows-1251: the button shows a placeholder for it</numerusform>
            <numerusform>byte 0x98 in %n more lines, from this one on, is no character in Windows-1251: the button shows a placeholder for it</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file ends after %n answers of this question: the quiz shows empty answers for the missing ones</source>
        <translation>
            <numerusform>the file ends after %n answer of this question: the quiz shows empty answers for the missing ones</numerusform>
            <numerusform>the file ends after %n answers of this question: the quiz shows empty answers for the missing ones</numerusform>
        </translation>
    </message>
    <message>
        <source>the quiz cannot read the file and shows the error box %1</source>
        <translation>the quiz cannot read the file and shows the error box %1</translation>
    </message>
    <message numerus="yes">
        <source>the file holds %n questions, but the quiz counts them in 8 bits, up to 255: its count, bars, rank and grade go wrong; split the questions into two quizzes</source>
        <translation>
            <numerusform>the file holds %n question, but the quiz counts them in 8 bits, up to 255: its count, bars, rank and grade go wrong; split the questions into two quizzes</numerusform>
            <numerusform>the file holds %n questions, but the quiz counts them in 8 bits, up to 255: its count, bars, rank and grade go wrong; split the questions into two quizzes</numerusform>
        </translation>
    </message>
    <message>
        <source>the count %1 leaves 0 for the quiz (it keeps the count modulo 256): at the first question it shows the error box %2; write %3</source>
        <translation>the count %1 leaves 0 for the quiz (it keeps the count modulo 256): at the first question it shows the error box %2; write %3</translation>
    </message>
    <message numerus="yes">
        <source>the count line says %1 but the file holds %n questions: the bars, the rank and the grade will be wrong, and the counter of questions left wraps from 0 to 255; write %2</source>
        <translation>
            <numerusform>the count line says %1 but the file holds %n question: the bars, the rank and the grade will be wrong, and the counter of questions left wraps from 0 to 255; write %2</numerusform>
            <numerusform>the count line says %1 but the file holds %n questions: the bars, the rank and the grade will be wrong, and the counter of questions left wraps from 0 to 255; write %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the count line says %1 but the file holds %n questions: the bars, the rank and the grade will be wrong; write %2</source>
        <translation>
            <numerusform>the count line says %1 but the file holds %n question: the bars, the rank and the grade will be wrong; write %2</numerusform>
            <numerusform>the count line says %1 but the file holds %n questions: the bars, the rank and the grade will be wrong; write %2</numerusform>
        </translation>
    </message>
    <message>
        <source>the file holds no question: the quiz shows its grade at the start press</source>
        <translation>the file holds no question: the quiz shows its grade at the start press</translation>
    </message>
    <message>
        <source>the file is UTF-8 text, but the quiz reads Windows-1251: &quot;%1&quot; shows as %2; let &quot;velmor-quiz make&quot; write the file, or save it as Windows-1251 (Cyrillic)</source>
        <translation>the file is UTF-8 text, but the quiz reads Windows-1251: &quot;%1&quot; shows as %2; let &quot;velmor-quiz make&quot; write the file, or save it as Windows-1251 (Cyrillic)</translation>
    </message>
    <message>
        <source>byte 0x98 at column %1 is no character in Windows-1251: the button shows a placeholder for it</source>
        <translation>byte 0x98 at column %1 is no character in Windows-1251: the button shows a placeholder for it</translation>
    </message>
    <message>
        <source>the file begins with a UTF-8 byte-order mark: the quiz stops at the start with the error box %1 and leaves every button disabled; let &quot;velmor-quiz make&quot; write the file, or save it as Windows-1251 (Cyrillic)</source>
        <translation>the file begins with a UTF-8 byte-order mark: the quiz stops at the start with the error box %1 and leaves every button disabled; let &quot;velmor-quiz make&quot; write the file, or save it as Windows-1251 (Cyrillic)</translation>
    </message>
    <message>
        <source>the first line must be the number of questions: the quiz stops at the start with the error box %1</source>
        <translation>the first line must be the number of questions: the quiz stops at the start with the error box %1</translation>
    </message>
    <message numerus="yes">
        <source>the picture&apos;s data ends early, after %n bytes (the file was cut short, as by a full disk or an interrupted copy): the quiz shows it blurred or partly flat grey, without an error; make or copy the picture again</source>
        <translation>
            <numerusform>the picture&apos;s data ends early, after %n byte (the file was cut short, as by a full disk or an interrupted copy): the quiz shows it blurred or partly flat grey, without an error; make or copy the picture again</numerusform>
            <numerusform>the picture&apos;s data ends early, after %n bytes (the file was cut short, as by a full disk or an interrupted copy): the quiz shows it blurred or partly flat grey, without an error; make or copy the picture again</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the picture&apos;s data ends early, after %n bytes (the file was cut short, as by a full disk or an interrupted copy): the quiz shows its lower %1% flat grey, without an error; make or copy the picture again</source>
        <translation>
            <numerusform>the picture&apos;s data ends early, after %n byte (the file was cut short, as by a full disk or an interrupted copy): the quiz shows its lower %1% flat grey, without an error; make or copy the picture again</numerusform>
            <numerusform>the picture&apos;s data ends early, after %n bytes (the file was cut short, as by a full disk or an interrupted copy): the quiz shows its lower %1% flat grey, without an error; make or copy the picture again</numerusform>
        </translation>
    </message>
    <message>
        <source>the file ends without the 2 bytes of the end marker that closes a JPEG picture, as a file cut short by a full disk or an interrupted copy does: the picture&apos;s data is all there and the quiz shows it whole; copy or save the picture again so that it ends as it should</source>
        <translation>the file ends without the 2 bytes of the end marker that closes a JPEG picture, as a file cut short by a full disk or an interrupted copy does: the picture&apos;s data is all there and the quiz shows it whole; copy or save the picture again so that it ends as it should</translation>
    </message>
    <message>
        <source>it is a %1 picture, not a JPEG: the quiz cannot show it and shows the error box %2; save it as JPEG</source>
        <translation>it is a %1 picture, not a JPEG: the quiz cannot show it and shows the error box %2; save it as JPEG</translation>
    </message>
    <message>
        <source>the quiz cannot show it and shows the error box %1</source>
        <translation>the quiz cannot show it and shows the error box %1</translation>
    </message>
    <message>
        <source>%1 is marked to be shown turned a quarter to the right (EXIF orientation), which the quiz ignores: it shows the picture as stored; save it upright, or let &quot;velmor-quiz make&quot; turn it</source>
        <translation>%1 is marked to be shown turned a quarter to the right (EXIF orientation), which the quiz ignores: it shows the picture as stored; save it upright, or let &quot;velmor-quiz make&quot; turn it</translation>
    </message>
    <message>
        <source>%1 is marked to be shown upside down (EXIF orientation), which the quiz ignores: it shows the picture as stored; save it upright, or let &quot;velmor-quiz make&quot; turn it</source>
        <translation>%1 is marked to be shown upside down (EXIF orientation), which the quiz ignores: it shows the picture as stored; save it upright, or let &quot;velmor-quiz make&quot; turn it</translation>
    </message>
    <message>
        <source>%1 is marked to be shown turned a quarter to the left (EXIF orientation), which the quiz ignores: it shows the picture as stored; save it upright, or let &quot;velmor-quiz make&quot; turn it</source>
        <translation>%1 is marked to be shown turned a quarter to the left (EXIF orientation), which the quiz ignores: it shows the picture as stored; save it upright, or let &quot;velmor-quiz make&quot; turn it</translation>
    </message>
    <message>
        <source>%1 is marked to be shown mirrored (EXIF orientation), which the quiz ignores: it shows the picture as stored; save it upright, or let &quot;velmor-quiz make&quot; turn it</source>
        <translation>%1 is marked to be shown mirrored (EXIF orientation), which the quiz ignores: it shows the picture as stored; save it upright, or let &quot;velmor-quiz make&quot; turn it</translation>
    </message>
    <message>
        <source>the picture name %1 begins or ends with a blank, which is part of the file name the quiz looks for</source>
        <translation>the picture name %1 begins or ends with a blank, which is part of the file name the quiz looks for</translation>
    </message>
    <message>
        <source>%1 carries no text of its question: a screen reader can only say which question it is (&quot;Питання 3 з 16&quot;), not read it; &quot;velmor-quiz make&quot; stores the text in the pictures it makes</source>
        <translation>%1 carries no text of its question: a screen reader can only say which question it is (&quot;Питання 3 з 16&quot;), not read it; &quot;velmor-quiz make&quot; stores the text in the pictures it makes</translation>
    </message>
    <message>
        <source>%1 is %2 × %3: the quiz stretches it to 227 × 209, squashing it sideways by %4%</source>
        <translation>%1 is %2 × %3: the quiz stretches it to 227 × 209, squashing it sideways by %4%</translation>
    </message>
    <message>
        <source>%1 is %2 × %3: the quiz stretches it to 227 × 209, squashing it from top to bottom by %4%</source>
        <translation>%1 is %2 × %3: the quiz stretches it to 227 × 209, squashing it from top to bottom by %4%</translation>
    </message>
    <message>
        <source>an empty answer: its button shows nothing</source>
        <translation>an empty answer: its button shows nothing</translation>
    </message>
    <message>
        <source>the right answer %1 again among the wrong ones: both buttons count as right</source>
        <translation>the right answer %1 again among the wrong ones: both buttons count as right</translation>
    </message>
    <message>
        <source>the wrong answer %1 twice: two buttons look the same</source>
        <translation>the wrong answer %1 twice: two buttons look the same</translation>
    </message>
    <message>
        <source>%1 and %2 differ only by letter case or trailing blanks: only the right answer&apos;s exact text counts as right</source>
        <translation>%1 and %2 differ only by letter case or trailing blanks: only the right answer&apos;s exact text counts as right</translation>
    </message>
    <message>
        <source>%1 and %2 differ only by letter case or trailing blanks</source>
        <translation>%1 and %2 differ only by letter case or trailing blanks</translation>
    </message>
    <message>
        <source>the button takes &quot;&amp;&quot; as a shortcut mark: it hides the first &quot;&amp;&quot; and underlines %1, and typing %2 clicks this answer; write &quot;&amp;&amp;&quot; for a plain &quot;&amp;&quot; (&quot;velmor-quiz make&quot; does)</source>
        <translation>the button takes &quot;&amp;&quot; as a shortcut mark: it hides the first &quot;&amp;&quot; and underlines %1, and typing %2 clicks this answer; write &quot;&amp;&amp;&quot; for a plain &quot;&amp;&quot; (&quot;velmor-quiz make&quot; does)</translation>
    </message>
    <message>
        <source>the button takes &quot;&amp;&quot; as a shortcut mark: it hides the first &quot;&amp;&quot; and underlines %1; write &quot;&amp;&amp;&quot; for a plain &quot;&amp;&quot; (&quot;velmor-quiz make&quot; does)</source>
        <translation>the button takes &quot;&amp;&quot; as a shortcut mark: it hides the first &quot;&amp;&quot; and underlines %1; write &quot;&amp;&amp;&quot; for a plain &quot;&amp;&quot; (&quot;velmor-quiz make&quot; does)</translation>
    </message>
    <message>
        <source>the button takes &quot;&amp;&quot; as a shortcut mark: it hides the first &quot;&amp;&quot;, and typing %1 clicks this answer; write &quot;&amp;&amp;&quot; for a plain &quot;&amp;&quot; (&quot;velmor-quiz make&quot; does)</source>
        <translation>the button takes &quot;&amp;&quot; as a shortcut mark: it hides the first &quot;&amp;&quot;, and typing %1 clicks this answer; write &quot;&amp;&amp;&quot; for a plain &quot;&amp;&quot; (&quot;velmor-quiz make&quot; does)</translation>
    </message>
    <message>
        <source>the button takes &quot;&amp;&quot; as a shortcut mark: it hides the first &quot;&amp;&quot;; write &quot;&amp;&amp;&quot; for a plain &quot;&amp;&quot; (&quot;velmor-quiz make&quot; does)</source>
        <translation>the button takes &quot;&amp;&quot; as a shortcut mark: it hides the first &quot;&amp;&quot;; write &quot;&amp;&amp;&quot; for a plain &quot;&amp;&quot; (&quot;velmor-quiz make&quot; does)</translation>
    </message>
    <message>
        <source>typing %1 is the shortcut of this answer and of %2</source>
        <translation>typing %1 is the shortcut of this answer and of %2</translation>
    </message>
    <message numerus="yes">
        <source>the answer is %n pixels wide in the button&apos;s font; the button shows %1, so the pupil sees it cut at both ends: %2</source>
        <translation>
            <numerusform>the answer is %n pixel wide in the button&apos;s font; the button shows %1, so the pupil sees it cut at both ends: %2</numerusform>
            <numerusform>the answer is %n pixels wide in the button&apos;s font; the button shows %1, so the pupil sees it cut at both ends: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no folder %1/Ris: a quiz folder holds its questions and pictures in Ris</source>
        <translation>there is no folder %1/Ris: a quiz folder holds its questions and pictures in Ris</translation>
    </message>
    <message>
        <source>%1: missing</source>
        <translation>%1: missing</translation>
    </message>
    <message numerus="yes">
        <source>%n questions</source>
        <translation>
            <numerusform>%n question</numerusform>
            <numerusform>%n questions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n warning</numerusform>
            <numerusform>%n warnings</numerusform>
        </translation>
    </message>
    <message>
        <source>none that the quiz reads</source>
        <translation>none that the quiz reads</translation>
    </message>
    <message>
        <source>%1: playable, %2, count %3, %4, %5</source>
        <translation>%1: playable, %2, count %3, %4, %5</translation>
    </message>
    <message>
        <source>%1: not playable, %2, count %3, %4, %5</source>
        <translation>%1: not playable, %2, count %3, %4, %5</translation>
    </message>
    <message>
        <source>%1: question %2: error: %3 [%4]</source>
        <translation>%1: question %2: error: %3 [%4]</translation>
    </message>
    <message>
        <source>%1: question %2: warning: %3 [%4]</source>
        <translation>%1: question %2: warning: %3 [%4]</translation>
    </message>
    <message>
        <source>%1: question %2: note: %3 [%4]</source>
        <translation>%1: question %2: note: %3 [%4]</translation>
    </message>
    <message>
        <source>%1: error: %2 [%3]</source>
        <translation>%1: error: %2 [%3]</translation>
    </message>
    <message>
        <source>%1: warning: %2 [%3]</source>
        <translation>%1: warning: %2 [%3]</translation>
    </message>
    <message>
        <source>%1: note: %2 [%3]</source>
        <translation>%1: note: %2 [%3]</translation>
    </message>
    <message>
        <source>%1 is on a disk that may only be read; make the quiz on another disk</source>
        <translation>%1 is on a disk that may only be read; make the quiz on another disk</translation>
    </message>
    <message>
        <source>the disk is full; make room on it, or make the quiz on another disk</source>
        <translation>the disk is full; make room on it, or make the quiz on another disk</translation>
    </message>
    <message>
        <source>the disk is full (%1 KB free); make room on it, or make the quiz on another disk</source>
        <translation>the disk is full (%1 KB free); make room on it, or make the quiz on another disk</translation>
    </message>
    <message>
        <source>the file would be larger than this session allows (a file-size limit, ulimit -f)</source>
        <translation>the file would be larger than this session allows (a file-size limit, ulimit -f)</translation>
    </message>
    <message>
        <source>permission denied; you may not write into %1 (make the quiz in a folder of your own, or ask for write access)</source>
        <translation>permission denied; you may not write into %1 (make the quiz in a folder of your own, or ask for write access)</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder; move it away or choose another folder</source>
        <translation>%1 is a file, not a folder; move it away or choose another folder</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>usage: velmor-quiz check [FOLDER]
       velmor-quiz make SOURCE [FOLDER] [--lang uk|ru] [--from velmor|aiken]
                        [--substitute] [--force] [--launcher]
       velmor-quiz describe [--output FILE] FOLDER
       velmor-quiz describe --apply FILE FOLDER
       velmor-quiz --help | --version

check  reads FOLDER/Ris (default: the current folder) as the quiz will and reports every
       problem as FILE:LINE: question N: error|warning: TEXT [kind], then one line per
       question file. Exit status 0: no errors, 1: errors found, 2: could not run.
make   turns the UTF-8 text SOURCE into FOLDER/Ris (default: the current folder): the
       question file of the language (--lang, default uk) and one picture per question.
       See man velmor-quiz for the source format.
describe  writes a text file (default FOLDER/questions-described.txt) with each question&apos;s
       picture name and its text, as the picture carries it or read by OCR, to correct;
       --apply stores the texts of FILE in the pictures, for screen readers to read.
</source>
        <translation>usage: velmor-quiz check [FOLDER]
       velmor-quiz make SOURCE [FOLDER] [--lang uk|ru] [--from velmor|aiken]
                        [--substitute] [--force] [--launcher]
       velmor-quiz describe [--output FILE] FOLDER
       velmor-quiz describe --apply FILE FOLDER
       velmor-quiz --help | --version

check  reads FOLDER/Ris (default: the current folder) as the quiz will and reports every
       problem as FILE:LINE: question N: error|warning: TEXT [kind], then one line per
       question file. Exit status 0: no errors, 1: errors found, 2: could not run.
make   turns the UTF-8 text SOURCE into FOLDER/Ris (default: the current folder): the
       question file of the language (--lang, default uk) and one picture per question.
       See man velmor-quiz for the source format.
describe  writes a text file (default FOLDER/questions-described.txt) with each question&apos;s
       picture name and its text, as the picture carries it or read by OCR, to correct;
       --apply stores the texts of FILE in the pictures, for screen readers to read.
</translation>
    </message>
    <message>
        <source>check takes at most one folder</source>
        <translation>check takes at most one folder</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>--lang is uk or ru</source>
        <translation>--lang is uk or ru</translation>
    </message>
    <message>
        <source>--from is velmor or aiken</source>
        <translation>--from is velmor or aiken</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>make takes a source file and at most one folder</source>
        <translation>make takes a source file and at most one folder</translation>
    </message>
    <message>
        <source>%1 needs a file</source>
        <translation>%1 needs a file</translation>
    </message>
    <message>
        <source>describe takes one quiz folder</source>
        <translation>describe takes one quiz folder</translation>
    </message>
    <message>
        <source>--apply takes no --output</source>
        <translation>--apply takes no --output</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no command given</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unknown command &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1: question %2: error: %3</source>
        <translation>%1: question %2: error: %3</translation>
    </message>
    <message>
        <source>%1: error: %2</source>
        <translation>%1: error: %2</translation>
    </message>
    <message>
        <source>question %1: %2</source>
        <translation>question %1: %2</translation>
    </message>
    <message>
        <source>%1: note: &quot;%2&quot; (%3) written as &quot;%4&quot; (%5)</source>
        <translation>%1: note: &quot;%2&quot; (%3) written as &quot;%4&quot; (%5)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is not in Windows-1251, the quiz&apos;s code page; the nearest it has is &quot;%3&quot; (%4): write that, or give --substitute</source>
        <translation>&quot;%1&quot; (%2) is not in Windows-1251, the quiz&apos;s code page; the nearest it has is &quot;%3&quot; (%4): write that, or give --substitute</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is not in Windows-1251, the quiz&apos;s code page, and has no near character there: leave it out</source>
        <translation>&quot;%1&quot; (%2) is not in Windows-1251, the quiz&apos;s code page, and has no near character there: leave it out</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is not in the font of the picture (%3): the pupil would see an empty box; leave it out or say it in words</source>
        <translation>&quot;%1&quot; (%2) is not in the font of the picture (%3): the pupil would see an empty box; leave it out or say it in words</translation>
    </message>
    <message>
        <source>cannot read the picture %1: %2</source>
        <translation>cannot read the picture %1: %2</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>cannot make the folder %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder; move it away first</source>
        <translation>%1 is not a folder; move it away first</translation>
    </message>
    <message>
        <source>%1 belongs to the user %2, who could change it while make writes into it; make the quiz in a folder of your own, or run make as %2</source>
        <translation>%1 belongs to the user %2, who could change it while make writes into it; make the quiz in a folder of your own, or run make as %2</translation>
    </message>
    <message>
        <source>others may write into %1 (its permissions are %2), and could change it while make writes into it; make the quiz in a folder of your own, or take their write access away (chmod go-w %1)</source>
        <translation>others may write into %1 (its permissions are %2), and could change it while make writes into it; make the quiz in a folder of your own, or take their write access away (chmod go-w %1)</translation>
    </message>
    <message>
        <source>%1 is a symbolic link; give the folder it leads to, %2, or make the quiz in a folder of your own</source>
        <translation>%1 is a symbolic link; give the folder it leads to, %2, or make the quiz in a folder of your own</translation>
    </message>
    <message>
        <source>a make was stopped while it put a new quiz in place of the old one; the old quiz, kept as %1, is back in %2</source>
        <translation>a make was stopped while it put a new quiz in place of the old one; the old quiz, kept as %1, is back in %2</translation>
    </message>
    <message>
        <source>%1 was not made by velmor-quiz; give --force to write into it anyway (its files other than this language&apos;s question file and pictures are kept)</source>
        <translation>%1 was not made by velmor-quiz; give --force to write into it anyway (its files other than this language&apos;s question file and pictures are kept)</translation>
    </message>
    <message>
        <source>another velmor-quiz make is writing into %1 now; wait until it has finished</source>
        <translation>another velmor-quiz make is writing into %1 now; wait until it has finished</translation>
    </message>
    <message>
        <source>cannot keep the other files of %1 in the new quiz: the disk may be full, or a file there may not be read</source>
        <translation>cannot keep the other files of %1 in the new quiz: the disk may be full, or a file there may not be read</translation>
    </message>
    <message>
        <source>cannot make %1: %2</source>
        <translation>cannot make %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more errors</source>
        <translation>
            <numerusform>and %n more error</numerusform>
            <numerusform>and %n more errors</numerusform>
        </translation>
    </message>
    <message>
        <source>note: the menu entry starts %1, in the build folder: it stops working when that folder goes; install the quiz and run make --launcher again to let it start the installed one</source>
        <translation>note: the menu entry starts %1, in the build folder: it stops working when that folder goes; install the quiz and run make --launcher again to let it start the installed one</translation>
    </message>
    <message>
        <source>cannot write the menu entry %1</source>
        <translation>cannot write the menu entry %1</translation>
    </message>
    <message>
        <source>menu entry: %1</source>
        <translation>menu entry: %1</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>the source has %1 KB; a quiz of at most 255 questions takes far less than its limit of %2 MB: is this the right file?</source>
        <translation>the source has %1 KB; a quiz of at most 255 questions takes far less than its limit of %2 MB: is this the right file?</translation>
    </message>
    <message>
        <source>the source is UTF-16 text (what Notepad calls &quot;Unicode&quot;); save it as UTF-8 (in Notepad: Save as, Encoding &quot;UTF-8&quot;)</source>
        <translation>the source is UTF-16 text (what Notepad calls &quot;Unicode&quot;); save it as UTF-8 (in Notepad: Save as, Encoding &quot;UTF-8&quot;)</translation>
    </message>
    <message>
        <source>this line is not UTF-8 text; save the source as UTF-8 (in Notepad: Save as, Encoding &quot;UTF-8&quot;)</source>
        <translation>this line is not UTF-8 text; save the source as UTF-8 (in Notepad: Save as, Encoding &quot;UTF-8&quot;)</translation>
    </message>
    <message>
        <source>the quiz made would have errors; %1 is left as it was</source>
        <translation>the quiz made would have errors; %1 is left as it was</translation>
    </message>
    <message>
        <source>cannot put the new folder in place of %1: %2</source>
        <translation>cannot put the new folder in place of %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n questions, pictures %2.jpg to %3.jpg; checked, no errors</source>
        <translation>
            <numerusform>%1: %n question, pictures %2.jpg to %3.jpg; checked, no errors</numerusform>
            <numerusform>%1: %n questions, pictures %2.jpg to %3.jpg; checked, no errors</numerusform>
        </translation>
    </message>
    <message>
        <source>no Cyrillic font to draw the questions: install fonts-liberation2</source>
        <translation>no Cyrillic font to draw the questions: install fonts-liberation2</translation>
    </message>
    <message>
        <source>question %1 of %2: the quiz counts its questions in 8 bits, up to 255; split the questions into two quizzes</source>
        <translation>question %1 of %2: the quiz counts its questions in 8 bits, up to 255; split the questions into two quizzes</translation>
    </message>
    <message>
        <source>the source holds no question; a question begins with &quot;?&quot;</source>
        <translation>the source holds no question; a question begins with &quot;?&quot;</translation>
    </message>
    <message>
        <source>the file has %1 MB; the largest photo file taken has %2 MB</source>
        <translation>the file has %1 MB; the largest photo file taken has %2 MB</translation>
    </message>
    <message numerus="yes">
        <source>the photo is %1 × %n pixels; the largest that the quiz shows is %2 × %3: make it smaller</source>
        <translation>
            <numerusform>the photo is %1 × %n pixels; the largest that the quiz shows is %2 × %3: make it smaller</numerusform>
            <numerusform>the photo is %1 × %n pixels; the largest that the quiz shows is %2 × %3: make it smaller</numerusform>
        </translation>
    </message>
    <message>
        <source>the photo %1 is cut short (its data ends early, as after a full disk or an interrupted copy): the question&apos;s picture shows the missing part of it flat grey; copy the photo again</source>
        <translation>the photo %1 is cut short (its data ends early, as after a full disk or an interrupted copy): the question&apos;s picture shows the missing part of it flat grey; copy the photo again</translation>
    </message>
    <message>
        <source>its text does not fit the picture even at the smallest legible size (%1 pixels); shorten it</source>
        <translation>its text does not fit the picture even at the smallest legible size (%1 pixels); shorten it</translation>
    </message>
    <message>
        <source>its text does not fit beside or under its picture even at the smallest legible size (%1 pixels); shorten it</source>
        <translation>its text does not fit beside or under its picture even at the smallest legible size (%1 pixels); shorten it</translation>
    </message>
    <message>
        <source>this question has no right answer (a line &quot;+ ...&quot;)</source>
        <translation>this question has no right answer (a line &quot;+ ...&quot;)</translation>
    </message>
    <message numerus="yes">
        <source>this question has %n wrong answers; the quiz needs exactly four (lines &quot;- ...&quot;)</source>
        <translation>
            <numerusform>this question has %n wrong answer; the quiz needs exactly four (lines &quot;- ...&quot;)</numerusform>
            <numerusform>this question has %n wrong answers; the quiz needs exactly four (lines &quot;- ...&quot;)</numerusform>
        </translation>
    </message>
    <message>
        <source>this line comes before the first question; begin each question with a line &quot;? question text&quot;</source>
        <translation>this line comes before the first question; begin each question with a line &quot;? question text&quot;</translation>
    </message>
    <message>
        <source>an empty answer</source>
        <translation>an empty answer</translation>
    </message>
    <message>
        <source>a second right answer; a question has exactly one (the right answer of line %1)</source>
        <translation>a second right answer; a question has exactly one (the right answer of line %1)</translation>
    </message>
    <message>
        <source>&quot;picture:&quot; names no file</source>
        <translation>&quot;picture:&quot; names no file</translation>
    </message>
    <message>
        <source>a second picture; a question has at most one</source>
        <translation>a second picture; a question has at most one</translation>
    </message>
    <message>
        <source>question text among the answers; answers begin with &quot;+&quot; or &quot;-&quot;, a new question with &quot;?&quot;</source>
        <translation>question text among the answers; answers begin with &quot;+&quot; or &quot;-&quot;, a new question with &quot;?&quot;</translation>
    </message>
    <message>
        <source>this question has no text</source>
        <translation>this question has no text</translation>
    </message>
    <message>
        <source>an Aiken question ends with a line &quot;ANSWER: letter&quot; after its options</source>
        <translation>an Aiken question ends with a line &quot;ANSWER: letter&quot; after its options</translation>
    </message>
    <message numerus="yes">
        <source>this question has %n options; the quiz needs exactly five (one right, four wrong); add a fifth option, a wrong answer</source>
        <translation>
            <numerusform>this question has %n option; the quiz needs exactly five (one right, four wrong); add a fifth option, a wrong answer</numerusform>
            <numerusform>this question has %n options; the quiz needs exactly five (one right, four wrong); add a fifth option, a wrong answer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>this question has %n options; the quiz needs exactly five (one right, four wrong)</source>
        <translation>
            <numerusform>this question has %n option; the quiz needs exactly five (one right, four wrong)</numerusform>
            <numerusform>this question has %n options; the quiz needs exactly five (one right, four wrong)</numerusform>
        </translation>
    </message>
    <message>
        <source>the answer %1 is none of the options&apos; letters</source>
        <translation>the answer %1 is none of the options&apos; letters</translation>
    </message>
    <message>
        <source># the picture carries this text already</source>
        <translation># the picture carries this text already</translation>
    </message>
    <message>
        <source># read from the picture by OCR: check every word</source>
        <translation># read from the picture by OCR: check every word</translation>
    </message>
    <message>
        <source># no text: write the question here</source>
        <translation># no text: write the question here</translation>
    </message>
    <message>
        <source>the file is larger than the quiz reads</source>
        <translation>the file is larger than the quiz reads</translation>
    </message>
    <message>
        <source># The questions of this quiz, one for each picture, for a screen reader to read out.
# A line [NAME] begins a question: NAME is its picture&apos;s name, as in the question file
# (Ris/NAME.jpg). The lines below it, up to the next [NAME], are the question&apos;s text, as
# the picture shows it. Correct them, save this file (as UTF-8 text, which editors save by
# default), and store the texts in the pictures with
#     velmor-quiz describe --apply THIS-FILE QUIZ-FOLDER
# A question left without text is skipped: its picture keeps what it has. Lines that begin
# with &quot;#&quot;, like these, are comments; blank lines do not matter.
</source>
        <translation># The questions of this quiz, one for each picture, for a screen reader to read out.
# A line [NAME] begins a question: NAME is its picture&apos;s name, as in the question file
# (Ris/NAME.jpg). The lines below it, up to the next [NAME], are the question&apos;s text, as
# the picture shows it. Correct them, save this file (as UTF-8 text, which editors save by
# default), and store the texts in the pictures with
#     velmor-quiz describe --apply THIS-FILE QUIZ-FOLDER
# A question left without text is skipped: its picture keeps what it has. Lines that begin
# with &quot;#&quot;, like these, are comments; blank lines do not matter.
</translation>
    </message>
    <message>
        <source>OCR is not available in this build</source>
        <translation>OCR is not available in this build</translation>
    </message>
    <message>
        <source># [%1]: there is no picture Ris/%1.jpg</source>
        <translation># [%1]: there is no picture Ris/%1.jpg</translation>
    </message>
    <message>
        <source>%1: there is no picture Ris/%2.jpg; it is left out</source>
        <translation>%1: there is no picture Ris/%2.jpg; it is left out</translation>
    </message>
    <message>
        <source>there is neither Ris/vopruk.txt nor Ris/voprru.txt in %1</source>
        <translation>there is neither Ris/vopruk.txt nor Ris/voprru.txt in %1</translation>
    </message>
    <message>
        <source>%1 exists already and may hold your corrections: remove it, or name another file with --output</source>
        <translation>%1 exists already and may hold your corrections: remove it, or name another file with --output</translation>
    </message>
    <message numerus="yes">
        <source>wrote %1: %n questions, %2 with the text their picture carries, %3 read by OCR, %4 without text</source>
        <translation>
            <numerusform>wrote %1: %n question, %2 with the text their picture carries, %3 read by OCR, %4 without text</numerusform>
            <numerusform>wrote %1: %n questions, %2 with the text their picture carries, %3 read by OCR, %4 without text</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the questions whose pictures carry no text are left for you to write</source>
        <translation>%1: the questions whose pictures carry no text are left for you to write</translation>
    </message>
    <message>
        <source>Correct the texts, then store them with: velmor-quiz describe --apply %1 %2</source>
        <translation>Correct the texts, then store them with: velmor-quiz describe --apply %1 %2</translation>
    </message>
    <message>
        <source>what was written does not read back the same</source>
        <translation>what was written does not read back the same</translation>
    </message>
    <message>
        <source>its segments are not as a JPEG picture&apos;s should be</source>
        <translation>its segments are not as a JPEG picture&apos;s should be</translation>
    </message>
    <message>
        <source>%1 has more than %2 MB; a file of question texts is far smaller</source>
        <translation>%1 has more than %2 MB; a file of question texts is far smaller</translation>
    </message>
    <message>
        <source>the line is not UTF-8 text: save the file as UTF-8 (in Notepad: Save as, Encoding UTF-8)</source>
        <translation>the line is not UTF-8 text: save the file as UTF-8 (in Notepad: Save as, Encoding UTF-8)</translation>
    </message>
    <message>
        <source>text before the first picture name: a question begins with a line [NAME]</source>
        <translation>text before the first picture name: a question begins with a line [NAME]</translation>
    </message>
    <message>
        <source>%1 again: its text is at line %2 already</source>
        <translation>%1 again: its text is at line %2 already</translation>
    </message>
    <message>
        <source>%1 holds a character that no picture name of the quiz can hold (names are Windows-1251 text)</source>
        <translation>%1 holds a character that no picture name of the quiz can hold (names are Windows-1251 text)</translation>
    </message>
    <message>
        <source>%1: the folder has no picture Ris/%2.jpg; write the name as the question file has it</source>
        <translation>%1: the folder has no picture Ris/%2.jpg; write the name as the question file has it</translation>
    </message>
    <message>
        <source>no picture was changed</source>
        <translation>no picture was changed</translation>
    </message>
    <message>
        <source>%1: skipped, its text is empty</source>
        <translation>%1: skipped, its text is empty</translation>
    </message>
    <message>
        <source>cannot store the text in %1: %2</source>
        <translation>cannot store the text in %1: %2</translation>
    </message>
    <message>
        <source>%1: stored</source>
        <translation>%1: stored</translation>
    </message>
    <message>
        <source>%1: unchanged, it carries this text already</source>
        <translation>%1: unchanged, it carries this text already</translation>
    </message>
    <message>
        <source>%1 stored, %2 unchanged, %3 skipped, %4 failed</source>
        <translation>%1 stored, %2 unchanged, %3 skipped, %4 failed</translation>
    </message>
    <message>
        <source>%1 stored, %2 unchanged, %3 skipped</source>
        <translation>%1 stored, %2 unchanged, %3 skipped</translation>
    </message>
    <message>
        <source>Tesseract has no data for the language &quot;%1&quot; (on Debian: apt install tesseract-ocr-%1)</source>
        <translation>Tesseract has no data for the language &quot;%1&quot; (on Debian: apt install tesseract-ocr-%1)</translation>
    </message>
    <message>
        <source>Tesseract could not read the picture</source>
        <translation>Tesseract could not read the picture</translation>
    </message>
    <message>
        <source>OCR is not available in this build of velmor-quiz (it was built without Tesseract)</source>
        <translation>OCR is not available in this build of velmor-quiz (it was built without Tesseract)</translation>
    </message>
    <message>
        <source>The quiz in %1</source>
        <translation>The quiz in %1</translation>
    </message>
    <message>
        <source>%1 is %2, not a file: the quiz shows &quot;Текстовий файл не знайдено!&quot;</source>
        <translation>%1 is %2, not a file: the quiz shows &quot;Текстовий файл не знайдено!&quot;</translation>
    </message>
    <message>
        <source>%1 is %3, not a file: a pupil who ticks &quot;%2&quot; and presses &quot;Почати&quot; sees &quot;Текстовий файл не знайдено!&quot; on the first answer button</source>
        <translation>%1 is %3, not a file: a pupil who ticks &quot;%2&quot; and presses &quot;Почати&quot; sees &quot;Текстовий файл не знайдено!&quot; on the first answer button</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>a symbolic link that leads round in a loop</source>
        <translation>a symbolic link that leads round in a loop</translation>
    </message>
    <message>
        <source>a symbolic link to something that does not exist</source>
        <translation>a symbolic link to something that does not exist</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>a named pipe (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>the quiz puts &quot;Графічний файл не знайдено!&quot; on the first answer button, but the answers take the buttons at once, so the pupil sees no message, only the previous question's picture above this question's answers</source>
        <translation>the quiz puts &quot;Графічний файл не знайдено!&quot; on the first answer button, but the answers take the buttons at once, so the pupil sees no message, only the previous question's picture above this question's answers</translation>
    </message>
    <message>
        <source>the quiz puts &quot;Графічний файл не знайдено!&quot; on the first answer button, but the answers take the buttons at once, so the pupil sees no message, only the quiz's title picture above this question's answers</source>
        <translation>the quiz puts &quot;Графічний файл не знайдено!&quot; on the first answer button, but the answers take the buttons at once, so the pupil sees no message, only the quiz's title picture above this question's answers</translation>
    </message>
    <message>
        <source>the picture name holds a NUL byte, which no file name can hold: %1</source>
        <translation>the picture name holds a NUL byte, which no file name can hold: %1</translation>
    </message>
    <message numerus="yes">
        <source>the picture name is %n bytes long, longer than any file name can be: %1</source>
        <translation>
            <numerusform>the picture name is %n byte long, longer than any file name can be: %1</numerusform>
            <numerusform>the picture name is %n bytes long, longer than any file name can be: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is %2, not a file: %3</source>
        <translation>%1 is %2, not a file: %3</translation>
    </message>
    <message>
        <source>there is no %1: %2</source>
        <translation>there is no %1: %2</translation>
    </message>
    <message>
        <source>there is no %1: %2; did you mean %3? The quiz wants exactly %1, a JPEG file</source>
        <translation>there is no %1: %2; did you mean %3? The quiz wants exactly %1, a JPEG file</translation>
    </message>
    <message>
        <source>%1 shows as flat grey all over, without an error: its data holds next to no picture (scans without data, or a size that the data does not fill); make or copy the picture again</source>
        <translation>%1 shows as flat grey all over, without an error: its data holds next to no picture (scans without data, or a size that the data does not fill); make or copy the picture again</translation>
    </message>
    <message>
        <source>%1 lies outside the quiz folder, at %2: the quiz shows it, but a copy of the folder (on a stick, on another computer) goes without it; put the picture into Ris</source>
        <translation>%1 lies outside the quiz folder, at %2: the quiz shows it, but a copy of the folder (on a stick, on another computer) goes without it; put the picture into Ris</translation>
    </message>
    <message numerus="yes">
        <source>the answer is %n bytes long, far wider than the %1 pixels that the button shows, so the pupil sees it cut at both ends: %2</source>
        <translation>
            <numerusform>the answer is %n byte long, far wider than the %1 pixels that the button shows, so the pupil sees it cut at both ends: %2</numerusform>
            <numerusform>the answer is %n bytes long, far wider than the %1 pixels that the button shows, so the pupil sees it cut at both ends: %2</numerusform>
        </translation>
    </message>
</context>
</TS>
