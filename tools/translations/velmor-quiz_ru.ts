<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>velmor-quiz</name>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>there is no %1: a pupil who ticks &quot;%2&quot; and presses &quot;Почати&quot; sees &quot;Текстовий файл не знайдено!&quot; on the first answer button</source>
        <translation>нет %1: ученик, который отметит &quot;%2&quot; и нажмёт &quot;Почати&quot;, увидит &quot;Текстовий файл не знайдено!&quot; на первой кнопке ответа</translation>
    </message>
    <message>
        <source>there is no %1: the quiz shows &quot;Текстовий файл не знайдено!&quot;</source>
        <translation>нет %1: викторина показывает &quot;Текстовий файл не знайдено!&quot;</translation>
    </message>
    <message>
        <source>the quiz cannot open the file and shows the error box %1</source>
        <translation>викторина не может открыть файл и показывает окно ошибки %1</translation>
    </message>
    <message numerus="yes">
        <source>an empty line where a picture name belongs: the quiz ends here and never reads the %n questions below; remove the empty line</source>
        <translation>
            <numerusform>пустая строка там, где должно быть имя картинки: викторина заканчивается здесь и не прочтёт %n вопрос ниже; удалите пустую строку</numerusform>
            <numerusform>пустая строка там, где должно быть имя картинки: викторина заканчивается здесь и не прочтёт %n вопроса ниже; удалите пустую строку</numerusform>
            <numerusform>пустая строка там, где должно быть имя картинки: викторина заканчивается здесь и не прочтёт %n вопросов ниже; удалите пустую строку</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the %n questions from here on, after the 255th, are not checked: the quiz never shows more than 255</source>
        <translation>
            <numerusform>%n вопрос отсюда, после 255-го, не проверен: викторина никогда не показывает больше 255</numerusform>
            <numerusform>%n вопроса отсюда, после 255-го, не проверены: викторина никогда не показывает больше 255</numerusform>
            <numerusform>%n вопросов отсюда, после 255-го, не проверено: викторина никогда не показывает больше 255</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>byte 0x98 in %n more lines, from this one on, is no character in Windows-1251: the button shows a placeholder for it</source>
        <translation>
            <numerusform>байт 0x98 ещё в %n строке, начиная с этой, не является символом Windows-1251: кнопка показывает вместо него заполнитель</numerusform>
            <numerusform>байт 0x98 ещё в %n строках, начиная с этой, не является символом Windows-1251: кнопка показывает вместо него заполнитель</numerusform>
            <numerusform>байт 0x98 ещё в %n строках, начиная с этой, не является символом Windows-1251: кнопка показывает вместо него заполнитель</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file ends after %n answers of this question: the quiz shows empty answers for the missing ones</source>
        <translation>
            <numerusform>файл заканчивается после %n ответа этого вопроса: вместо недостающих викторина покажет пустые ответы</numerusform>
            <numerusform>файл заканчивается после %n ответов этого вопроса: вместо недостающих викторина покажет пустые ответы</numerusform>
            <numerusform>файл заканчивается после %n ответов этого вопроса: вместо недостающих викторина покажет пустые ответы</numerusform>
        </translation>
    </message>
    <message>
        <source>the quiz cannot read the file and shows the error box %1</source>
        <translation>викторина не может прочитать файл и показывает окно ошибки %1</translation>
    </message>
    <message numerus="yes">
        <source>the file holds %n questions, but the quiz counts them in 8 bits, up to 255: its count, bars, rank and grade go wrong; split the questions into two quizzes</source>
        <translation>
            <numerusform>в файле %n вопрос, но викторина считает их в 8 битах, до 255: её счётчик, полосы, звание и оценка будут неверны; разделите вопросы на две викторины</numerusform>
            <numerusform>в файле %n вопроса, но викторина считает их в 8 битах, до 255: её счётчик, полосы, звание и оценка будут неверны; разделите вопросы на две викторины</numerusform>
            <numerusform>в файле %n вопросов, но викторина считает их в 8 битах, до 255: её счётчик, полосы, звание и оценка будут неверны; разделите вопросы на две викторины</numerusform>
        </translation>
    </message>
    <message>
        <source>the count %1 leaves 0 for the quiz (it keeps the count modulo 256): at the first question it shows the error box %2; write %3</source>
        <translation>количество %1 даёт викторине 0 (она берёт количество по модулю 256): на первом вопросе она показывает окно ошибки %2; напишите %3</translation>
    </message>
    <message numerus="yes">
        <source>the count line says %1 but the file holds %n questions: the bars, the rank and the grade will be wrong, and the counter of questions left wraps from 0 to 255; write %2</source>
        <translation>
            <numerusform>в строке количества стоит %1, но в файле %n вопрос: полосы, звание и оценка будут неверны, а счётчик оставшихся вопросов перескочит с 0 на 255; напишите %2</numerusform>
            <numerusform>в строке количества стоит %1, но в файле %n вопроса: полосы, звание и оценка будут неверны, а счётчик оставшихся вопросов перескочит с 0 на 255; напишите %2</numerusform>
            <numerusform>в строке количества стоит %1, но в файле %n вопросов: полосы, звание и оценка будут неверны, а счётчик оставшихся вопросов перескочит с 0 на 255; напишите %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the count line says %1 but the file holds %n questions: the bars, the rank and the grade will be wrong; write %2</source>
        <translation>
            <numerusform>в строке количества стоит %1, но в файле %n вопрос: полосы, звание и оценка будут неверны; напишите %2</numerusform>
            <numerusform>в строке количества стоит %1, но в файле %n вопроса: полосы, звание и оценка будут неверны; напишите %2</numerusform>
            <numerusform>в строке количества стоит %1, но в файле %n вопросов: полосы, звание и оценка будут неверны; напишите %2</numerusform>
        </translation>
    </message>
    <message>
        <source>the file holds no question: the quiz shows its grade at the start press</source>
        <translation>в файле нет ни одного вопроса: викторина показывает оценку сразу по нажатии кнопки начала</translation>
    </message>
    <message>
        <source>the file is UTF-8 text, but the quiz reads Windows-1251: &quot;%1&quot; shows as %2; let &quot;velmor-quiz make&quot; write the file, or save it as Windows-1251 (Cyrillic)</source>
        <translation>файл записан как текст UTF-8, а викторина читает Windows-1251: &quot;%1&quot; выглядит как %2; пусть файл запишет &quot;velmor-quiz make&quot;, или сохраните его в кодировке Windows-1251 (кириллица)</translation>
    </message>
    <message>
        <source>byte 0x98 at column %1 is no character in Windows-1251: the button shows a placeholder for it</source>
        <translation>байт 0x98 в позиции %1 не является символом Windows-1251: кнопка показывает вместо него заполнитель</translation>
    </message>
    <message>
        <source>the file begins with a UTF-8 byte-order mark: the quiz stops at the start with the error box %1 and leaves every button disabled; let &quot;velmor-quiz make&quot; write the file, or save it as Windows-1251 (Cyrillic)</source>
        <translation>файл начинается с метки порядка байтов UTF-8: викторина останавливается в самом начале с окном ошибки %1 и оставляет все кнопки выключенными; пусть файл запишет &quot;velmor-quiz make&quot;, или сохраните его в кодировке Windows-1251 (кириллица)</translation>
    </message>
    <message>
        <source>the first line must be the number of questions: the quiz stops at the start with the error box %1</source>
        <translation>первая строка должна быть количеством вопросов: викторина останавливается в самом начале с окном ошибки %1</translation>
    </message>
    <message numerus="yes">
        <source>the picture&apos;s data ends early, after %n bytes (the file was cut short, as by a full disk or an interrupted copy): the quiz shows it blurred or partly flat grey, without an error; make or copy the picture again</source>
        <translation>
            <numerusform>данные картинки заканчиваются слишком рано, после %n байта (файл оборван, как бывает при переполненном диске или прерванном копировании): викторина показывает её размытой или частично сплошь серой, без всякой ошибки; создайте или скопируйте картинку заново</numerusform>
            <numerusform>данные картинки заканчиваются слишком рано, после %n байт (файл оборван, как бывает при переполненном диске или прерванном копировании): викторина показывает её размытой или частично сплошь серой, без всякой ошибки; создайте или скопируйте картинку заново</numerusform>
            <numerusform>данные картинки заканчиваются слишком рано, после %n байт (файл оборван, как бывает при переполненном диске или прерванном копировании): викторина показывает её размытой или частично сплошь серой, без всякой ошибки; создайте или скопируйте картинку заново</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the picture&apos;s data ends early, after %n bytes (the file was cut short, as by a full disk or an interrupted copy): the quiz shows its lower %1% flat grey, without an error; make or copy the picture again</source>
        <translation>
            <numerusform>данные картинки заканчиваются слишком рано, после %n байта (файл оборван, как бывает при переполненном диске или прерванном копировании): викторина показывает нижние %1% её сплошь серыми, без всякой ошибки; создайте или скопируйте картинку заново</numerusform>
            <numerusform>данные картинки заканчиваются слишком рано, после %n байт (файл оборван, как бывает при переполненном диске или прерванном копировании): викторина показывает нижние %1% её сплошь серыми, без всякой ошибки; создайте или скопируйте картинку заново</numerusform>
            <numerusform>данные картинки заканчиваются слишком рано, после %n байт (файл оборван, как бывает при переполненном диске или прерванном копировании): викторина показывает нижние %1% её сплошь серыми, без всякой ошибки; создайте или скопируйте картинку заново</numerusform>
        </translation>
    </message>
    <message>
        <source>the file ends without the 2 bytes of the end marker that closes a JPEG picture, as a file cut short by a full disk or an interrupted copy does: the picture&apos;s data is all there and the quiz shows it whole; copy or save the picture again so that it ends as it should</source>
        <translation>файл заканчивается без 2 байт маркера конца, которым завершается картинка JPEG, как бывает с файлом, оборванным из-за переполненного диска или прерванного копирования: данные картинки все на месте, и викторина показывает её целой; скопируйте или сохраните картинку заново, чтобы она заканчивалась как положено</translation>
    </message>
    <message>
        <source>it is a %1 picture, not a JPEG: the quiz cannot show it and shows the error box %2; save it as JPEG</source>
        <translation>это картинка %1, а не JPEG: викторина не может её показать и показывает окно ошибки %2; сохраните её как JPEG</translation>
    </message>
    <message>
        <source>the quiz cannot show it and shows the error box %1</source>
        <translation>викторина не может её показать и показывает окно ошибки %1</translation>
    </message>
    <message>
        <source>%1 is marked to be shown turned a quarter to the right (EXIF orientation), which the quiz ignores: it shows the picture as stored; save it upright, or let &quot;velmor-quiz make&quot; turn it</source>
        <translation>%1 помечена для показа повёрнутой на четверть оборота вправо (ориентация EXIF), но викторина это не учитывает: она показывает картинку так, как её сохранили; сохраните её ровно или дайте &quot;velmor-quiz make&quot; её повернуть</translation>
    </message>
    <message>
        <source>%1 is marked to be shown upside down (EXIF orientation), which the quiz ignores: it shows the picture as stored; save it upright, or let &quot;velmor-quiz make&quot; turn it</source>
        <translation>%1 помечена для показа перевёрнутой вверх ногами (ориентация EXIF), но викторина это не учитывает: она показывает картинку так, как её сохранили; сохраните её ровно или дайте &quot;velmor-quiz make&quot; её повернуть</translation>
    </message>
    <message>
        <source>%1 is marked to be shown turned a quarter to the left (EXIF orientation), which the quiz ignores: it shows the picture as stored; save it upright, or let &quot;velmor-quiz make&quot; turn it</source>
        <translation>%1 помечена для показа повёрнутой на четверть оборота влево (ориентация EXIF), но викторина это не учитывает: она показывает картинку так, как её сохранили; сохраните её ровно или дайте &quot;velmor-quiz make&quot; её повернуть</translation>
    </message>
    <message>
        <source>%1 is marked to be shown mirrored (EXIF orientation), which the quiz ignores: it shows the picture as stored; save it upright, or let &quot;velmor-quiz make&quot; turn it</source>
        <translation>%1 помечена для показа зеркально отражённой (ориентация EXIF), но викторина это не учитывает: она показывает картинку так, как её сохранили; сохраните её ровно или дайте &quot;velmor-quiz make&quot; её повернуть</translation>
    </message>
    <message>
        <source>the picture name %1 begins or ends with a blank, which is part of the file name the quiz looks for</source>
        <translation>имя картинки %1 начинается или заканчивается пробелом, а он тоже входит в имя файла, которое ищет викторина</translation>
    </message>
    <message>
        <source>%1 carries no text of its question: a screen reader can only say which question it is (&quot;Питання 3 з 16&quot;), not read it; &quot;velmor-quiz make&quot; stores the text in the pictures it makes</source>
        <translation>%1 не содержит текста своего вопроса: программа чтения с экрана может сказать лишь, какой это вопрос (&quot;Питання 3 з 16&quot;), но не прочитать его; &quot;velmor-quiz make&quot; сохраняет текст в картинках, которые создаёт</translation>
    </message>
    <message>
        <source>%1 is %2 × %3: the quiz stretches it to 227 × 209, squashing it sideways by %4%</source>
        <translation>%1 имеет размер %2 × %3: викторина растягивает её до 227 × 209 и сжимает с боков на %4%</translation>
    </message>
    <message>
        <source>%1 is %2 × %3: the quiz stretches it to 227 × 209, squashing it from top to bottom by %4%</source>
        <translation>%1 имеет размер %2 × %3: викторина растягивает её до 227 × 209 и сжимает сверху вниз на %4%</translation>
    </message>
    <message>
        <source>an empty answer: its button shows nothing</source>
        <translation>пустой ответ: его кнопка ничего не показывает</translation>
    </message>
    <message>
        <source>the right answer %1 again among the wrong ones: both buttons count as right</source>
        <translation>правильный ответ %1 повторяется среди неправильных: обе кнопки засчитываются как правильные</translation>
    </message>
    <message>
        <source>the wrong answer %1 twice: two buttons look the same</source>
        <translation>неправильный ответ %1 стоит дважды: две кнопки выглядят одинаково</translation>
    </message>
    <message>
        <source>%1 and %2 differ only by letter case or trailing blanks: only the right answer&apos;s exact text counts as right</source>
        <translation>%1 и %2 отличаются только регистром букв или пробелами в конце: правильным считается только точный текст правильного ответа</translation>
    </message>
    <message>
        <source>%1 and %2 differ only by letter case or trailing blanks</source>
        <translation>%1 и %2 отличаются только регистром букв или пробелами в конце</translation>
    </message>
    <message>
        <source>the button takes &quot;&amp;&quot; as a shortcut mark: it hides the first &quot;&amp;&quot; and underlines %1, and typing %2 clicks this answer; write &quot;&amp;&amp;&quot; for a plain &quot;&amp;&quot; (&quot;velmor-quiz make&quot; does)</source>
        <translation>кнопка воспринимает &quot;&amp;&quot; как метку клавиши быстрого доступа: она скрывает первый &quot;&amp;&quot; и подчёркивает %1, а нажатие %2 выбирает этот ответ; напишите &quot;&amp;&amp;&quot;, чтобы показать обычный &quot;&amp;&quot; (так делает &quot;velmor-quiz make&quot;)</translation>
    </message>
    <message>
        <source>the button takes &quot;&amp;&quot; as a shortcut mark: it hides the first &quot;&amp;&quot; and underlines %1; write &quot;&amp;&amp;&quot; for a plain &quot;&amp;&quot; (&quot;velmor-quiz make&quot; does)</source>
        <translation>кнопка воспринимает &quot;&amp;&quot; как метку клавиши быстрого доступа: она скрывает первый &quot;&amp;&quot; и подчёркивает %1; напишите &quot;&amp;&amp;&quot;, чтобы показать обычный &quot;&amp;&quot; (так делает &quot;velmor-quiz make&quot;)</translation>
    </message>
    <message>
        <source>the button takes &quot;&amp;&quot; as a shortcut mark: it hides the first &quot;&amp;&quot;, and typing %1 clicks this answer; write &quot;&amp;&amp;&quot; for a plain &quot;&amp;&quot; (&quot;velmor-quiz make&quot; does)</source>
        <translation>кнопка воспринимает &quot;&amp;&quot; как метку клавиши быстрого доступа: она скрывает первый &quot;&amp;&quot;, а нажатие %1 выбирает этот ответ; напишите &quot;&amp;&amp;&quot;, чтобы показать обычный &quot;&amp;&quot; (так делает &quot;velmor-quiz make&quot;)</translation>
    </message>
    <message>
        <source>the button takes &quot;&amp;&quot; as a shortcut mark: it hides the first &quot;&amp;&quot;; write &quot;&amp;&amp;&quot; for a plain &quot;&amp;&quot; (&quot;velmor-quiz make&quot; does)</source>
        <translation>кнопка воспринимает &quot;&amp;&quot; как метку клавиши быстрого доступа: она скрывает первый &quot;&amp;&quot;; напишите &quot;&amp;&amp;&quot;, чтобы показать обычный &quot;&amp;&quot; (так делает &quot;velmor-quiz make&quot;)</translation>
    </message>
    <message>
        <source>typing %1 is the shortcut of this answer and of %2</source>
        <translation>клавиша %1 выбирает и этот ответ, и %2</translation>
    </message>
    <message numerus="yes">
        <source>the answer is %n pixels wide in the button&apos;s font; the button shows %1, so the pupil sees it cut at both ends: %2</source>
        <translation>
            <numerusform>ответ шириной %n пиксель шрифтом кнопки, а кнопка показывает %1, так что ученик увидит его обрезанным с обеих сторон: %2</numerusform>
            <numerusform>ответ шириной %n пикселя шрифтом кнопки, а кнопка показывает %1, так что ученик увидит его обрезанным с обеих сторон: %2</numerusform>
            <numerusform>ответ шириной %n пикселей шрифтом кнопки, а кнопка показывает %1, так что ученик увидит его обрезанным с обеих сторон: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no folder %1/Ris: a quiz folder holds its questions and pictures in Ris</source>
        <translation>нет папки %1/Ris: папка викторины хранит свои вопросы и картинки в Ris</translation>
    </message>
    <message>
        <source>%1: missing</source>
        <translation>%1: отсутствует</translation>
    </message>
    <message numerus="yes">
        <source>%n questions</source>
        <translation>
            <numerusform>%n вопрос</numerusform>
            <numerusform>%n вопроса</numerusform>
            <numerusform>%n вопросов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n ошибка</numerusform>
            <numerusform>%n ошибки</numerusform>
            <numerusform>%n ошибок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n предупреждение</numerusform>
            <numerusform>%n предупреждения</numerusform>
            <numerusform>%n предупреждений</numerusform>
        </translation>
    </message>
    <message>
        <source>none that the quiz reads</source>
        <translation>(викторина не может его прочитать)</translation>
    </message>
    <message>
        <source>%1: playable, %2, count %3, %4, %5</source>
        <translation>%1: можно играть, %2, количество %3, %4, %5</translation>
    </message>
    <message>
        <source>%1: not playable, %2, count %3, %4, %5</source>
        <translation>%1: играть нельзя, %2, количество %3, %4, %5</translation>
    </message>
    <message>
        <source>%1: question %2: error: %3 [%4]</source>
        <translation>%1: вопрос %2: ошибка: %3 [%4]</translation>
    </message>
    <message>
        <source>%1: question %2: warning: %3 [%4]</source>
        <translation>%1: вопрос %2: предупреждение: %3 [%4]</translation>
    </message>
    <message>
        <source>%1: question %2: note: %3 [%4]</source>
        <translation>%1: вопрос %2: примечание: %3 [%4]</translation>
    </message>
    <message>
        <source>%1: error: %2 [%3]</source>
        <translation>%1: ошибка: %2 [%3]</translation>
    </message>
    <message>
        <source>%1: warning: %2 [%3]</source>
        <translation>%1: предупреждение: %2 [%3]</translation>
    </message>
    <message>
        <source>%1: note: %2 [%3]</source>
        <translation>%1: примечание: %2 [%3]</translation>
    </message>
    <message>
        <source>%1 is on a disk that may only be read; make the quiz on another disk</source>
        <translation>%1 находится на диске, доступном только для чтения; составьте викторину на другом диске</translation>
    </message>
    <message>
        <source>the disk is full; make room on it, or make the quiz on another disk</source>
        <translation>диск заполнен; освободите на нём место или составьте викторину на другом диске</translation>
    </message>
    <message>
        <source>the disk is full (%1 KB free); make room on it, or make the quiz on another disk</source>
        <translation>диск заполнен (свободно %1 КБ); освободите на нём место или составьте викторину на другом диске</translation>
    </message>
    <message>
        <source>the file would be larger than this session allows (a file-size limit, ulimit -f)</source>
        <translation>файл был бы больше, чем разрешает этот сеанс (ограничение размера файла, ulimit -f)</translation>
    </message>
    <message>
        <source>permission denied; you may not write into %1 (make the quiz in a folder of your own, or ask for write access)</source>
        <translation>доступ запрещён; вам нельзя записывать в %1 (составьте викторину в своей папке или попросите права на запись)</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder; move it away or choose another folder</source>
        <translation>%1 — это файл, а не папка; уберите его или выберите другую папку</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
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
        <translation>использование: velmor-quiz check [ПАПКА]
       velmor-quiz make ИСТОЧНИК [ПАПКА] [--lang uk|ru] [--from velmor|aiken]
                        [--substitute] [--force] [--launcher]
       velmor-quiz describe [--output ФАЙЛ] ПАПКА
       velmor-quiz describe --apply ФАЙЛ ПАПКА
       velmor-quiz --help | --version

check  читает ПАПКА/Ris (по умолчанию: текущая папка) так, как её прочтёт викторина, и
       сообщает о каждой проблеме как ФАЙЛ:СТРОКА: вопрос N: ошибка|предупреждение: ТЕКСТ
       [вид], затем по строке на каждый файл вопросов. Код выхода 0: ошибок нет,
       1: найдены ошибки, 2: не удалось выполнить.
make   превращает текст UTF-8 ИСТОЧНИК в ПАПКА/Ris (по умолчанию: текущая папка): файл
       вопросов языка (--lang, по умолчанию uk) и по одной картинке на вопрос.
       Формат источника описан в man velmor-quiz.
describe  записывает текстовый файл (по умолчанию ПАПКА/questions-described.txt) с именем
       картинки и текстом каждого вопроса, как его содержит картинка или как его распознал
       OCR, чтобы вы его исправили; --apply сохраняет тексты из ФАЙЛ в картинках, чтобы их
       читали программы чтения с экрана.
</translation>
    </message>
    <message>
        <source>check takes at most one folder</source>
        <translation>check принимает не больше одной папки</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 требует значения</translation>
    </message>
    <message>
        <source>--lang is uk or ru</source>
        <translation>--lang — это uk или ru</translation>
    </message>
    <message>
        <source>--from is velmor or aiken</source>
        <translation>--from — это velmor или aiken</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>make takes a source file and at most one folder</source>
        <translation>make принимает файл источника и не больше одной папки</translation>
    </message>
    <message>
        <source>%1 needs a file</source>
        <translation>%1 требует файла</translation>
    </message>
    <message>
        <source>describe takes one quiz folder</source>
        <translation>describe принимает одну папку викторины</translation>
    </message>
    <message>
        <source>--apply takes no --output</source>
        <translation>--apply не принимает --output</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>не указана команда</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>неизвестная команда &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1: question %2: error: %3</source>
        <translation>%1: вопрос %2: ошибка: %3</translation>
    </message>
    <message>
        <source>%1: error: %2</source>
        <translation>%1: ошибка: %2</translation>
    </message>
    <message>
        <source>question %1: %2</source>
        <translation>вопрос %1: %2</translation>
    </message>
    <message>
        <source>%1: note: &quot;%2&quot; (%3) written as &quot;%4&quot; (%5)</source>
        <translation>%1: примечание: &quot;%2&quot; (%3) записан как &quot;%4&quot; (%5)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is not in Windows-1251, the quiz&apos;s code page; the nearest it has is &quot;%3&quot; (%4): write that, or give --substitute</source>
        <translation>&quot;%1&quot; (%2) нет в Windows-1251, кодовой странице викторины; ближайший символ в ней — &quot;%3&quot; (%4): напишите его или добавьте --substitute</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is not in Windows-1251, the quiz&apos;s code page, and has no near character there: leave it out</source>
        <translation>&quot;%1&quot; (%2) нет в Windows-1251, кодовой странице викторины, и близкого символа там тоже нет: уберите его</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is not in the font of the picture (%3): the pupil would see an empty box; leave it out or say it in words</source>
        <translation>&quot;%1&quot; (%2) нет в шрифте картинки (%3): ученик увидит пустой квадратик; уберите его или скажите это словами</translation>
    </message>
    <message>
        <source>cannot read the picture %1: %2</source>
        <translation>не удаётся прочитать картинку %1: %2</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>не удаётся создать папку %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder; move it away first</source>
        <translation>%1 — не папка; сначала уберите его</translation>
    </message>
    <message>
        <source>%1 belongs to the user %2, who could change it while make writes into it; make the quiz in a folder of your own, or run make as %2</source>
        <translation>%1 принадлежит пользователю %2, который может изменить её, пока make записывает в неё; составьте викторину в своей папке или запустите make от имени %2</translation>
    </message>
    <message>
        <source>others may write into %1 (its permissions are %2), and could change it while make writes into it; make the quiz in a folder of your own, or take their write access away (chmod go-w %1)</source>
        <translation>другие могут записывать в %1 (её права — %2) и изменить её, пока make записывает в неё; составьте викторину в своей папке или отнимите у них право записи (chmod go-w %1)</translation>
    </message>
    <message>
        <source>%1 is a symbolic link; give the folder it leads to, %2, or make the quiz in a folder of your own</source>
        <translation>%1 — символическая ссылка; укажите папку, на которую она ведёт, %2, или составьте викторину в своей папке</translation>
    </message>
    <message>
        <source>a make was stopped while it put a new quiz in place of the old one; the old quiz, kept as %1, is back in %2</source>
        <translation>make был остановлен, когда ставил новую викторину на место старой; старая викторина, сохранённая как %1, возвращена в %2</translation>
    </message>
    <message>
        <source>%1 was not made by velmor-quiz; give --force to write into it anyway (its files other than this language&apos;s question file and pictures are kept)</source>
        <translation>%1 создана не программой velmor-quiz; добавьте --force, чтобы всё равно записать в неё (её файлы, кроме файла вопросов и картинок этого языка, сохранятся)</translation>
    </message>
    <message>
        <source>another velmor-quiz make is writing into %1 now; wait until it has finished</source>
        <translation>другой velmor-quiz make сейчас записывает в %1; подождите, пока он закончит</translation>
    </message>
    <message>
        <source>cannot keep the other files of %1 in the new quiz: the disk may be full, or a file there may not be read</source>
        <translation>не удаётся сохранить другие файлы %1 в новой викторине: возможно, диск заполнен или какой-то файл там не читается</translation>
    </message>
    <message>
        <source>cannot make %1: %2</source>
        <translation>не удаётся создать %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more errors</source>
        <translation>
            <numerusform>и ещё %n ошибка</numerusform>
            <numerusform>и ещё %n ошибки</numerusform>
            <numerusform>и ещё %n ошибок</numerusform>
        </translation>
    </message>
    <message>
        <source>note: the menu entry starts %1, in the build folder: it stops working when that folder goes; install the quiz and run make --launcher again to let it start the installed one</source>
        <translation>примечание: пункт меню запускает %1 в папке сборки: он перестанет работать, когда этой папки не станет; установите викторину и снова выполните make --launcher, чтобы пункт запускал установленную</translation>
    </message>
    <message>
        <source>cannot write the menu entry %1</source>
        <translation>не удаётся записать пункт меню %1</translation>
    </message>
    <message>
        <source>menu entry: %1</source>
        <translation>пункт меню: %1</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>the source has %1 KB; a quiz of at most 255 questions takes far less than its limit of %2 MB: is this the right file?</source>
        <translation>источник занимает %1 КБ; викторина не больше чем на 255 вопросов занимает гораздо меньше предела в %2 МБ: тот ли это файл?</translation>
    </message>
    <message>
        <source>the source is UTF-16 text (what Notepad calls &quot;Unicode&quot;); save it as UTF-8 (in Notepad: Save as, Encoding &quot;UTF-8&quot;)</source>
        <translation>источник — текст UTF-16 (то, что Блокнот называет &quot;Юникод&quot;); сохраните его как UTF-8 (в Блокноте: Сохранить как, Кодировка &quot;UTF-8&quot;)</translation>
    </message>
    <message>
        <source>this line is not UTF-8 text; save the source as UTF-8 (in Notepad: Save as, Encoding &quot;UTF-8&quot;)</source>
        <translation>эта строка не является текстом UTF-8; сохраните источник как UTF-8 (в Блокноте: Сохранить как, Кодировка &quot;UTF-8&quot;)</translation>
    </message>
    <message>
        <source>the quiz made would have errors; %1 is left as it was</source>
        <translation>составленная викторина содержала бы ошибки; %1 остаётся таким, как был</translation>
    </message>
    <message>
        <source>cannot put the new folder in place of %1: %2</source>
        <translation>не удаётся поставить новую папку на место %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n questions, pictures %2.jpg to %3.jpg; checked, no errors</source>
        <translation>
            <numerusform>%1: %n вопрос, картинки с %2.jpg по %3.jpg; проверено, ошибок нет</numerusform>
            <numerusform>%1: %n вопроса, картинки с %2.jpg по %3.jpg; проверено, ошибок нет</numerusform>
            <numerusform>%1: %n вопросов, картинки с %2.jpg по %3.jpg; проверено, ошибок нет</numerusform>
        </translation>
    </message>
    <message>
        <source>no Cyrillic font to draw the questions: install fonts-liberation2</source>
        <translation>нет кириллического шрифта, чтобы нарисовать вопросы: установите fonts-liberation2</translation>
    </message>
    <message>
        <source>question %1 of %2: the quiz counts its questions in 8 bits, up to 255; split the questions into two quizzes</source>
        <translation>вопрос %1 из %2: викторина считает свои вопросы в 8 битах, до 255; разделите вопросы на две викторины</translation>
    </message>
    <message>
        <source>the source holds no question; a question begins with &quot;?&quot;</source>
        <translation>в источнике нет ни одного вопроса; вопрос начинается с &quot;?&quot;</translation>
    </message>
    <message>
        <source>the file has %1 MB; the largest photo file taken has %2 MB</source>
        <translation>файл занимает %1 МБ; самый большой принимаемый файл фото — %2 МБ</translation>
    </message>
    <message numerus="yes">
        <source>the photo is %1 × %n pixels; the largest that the quiz shows is %2 × %3: make it smaller</source>
        <translation>
            <numerusform>фото размером %1 × %n пиксель; самое большое, что показывает викторина, — %2 × %3: уменьшите его</numerusform>
            <numerusform>фото размером %1 × %n пикселя; самое большое, что показывает викторина, — %2 × %3: уменьшите его</numerusform>
            <numerusform>фото размером %1 × %n пикселей; самое большое, что показывает викторина, — %2 × %3: уменьшите его</numerusform>
        </translation>
    </message>
    <message>
        <source>the photo %1 is cut short (its data ends early, as after a full disk or an interrupted copy): the question&apos;s picture shows the missing part of it flat grey; copy the photo again</source>
        <translation>фото %1 оборвано (его данные заканчиваются слишком рано, как бывает после переполнения диска или прерванного копирования): на картинке вопроса недостающая часть фото будет сплошь серой; скопируйте фото заново</translation>
    </message>
    <message>
        <source>its text does not fit the picture even at the smallest legible size (%1 pixels); shorten it</source>
        <translation>его текст не помещается на картинке даже самым мелким читаемым размером (%1 пикселей); сократите его</translation>
    </message>
    <message>
        <source>its text does not fit beside or under its picture even at the smallest legible size (%1 pixels); shorten it</source>
        <translation>его текст не помещается ни рядом с картинкой, ни под ней даже самым мелким читаемым размером (%1 пикселей); сократите его</translation>
    </message>
    <message>
        <source>this question has no right answer (a line &quot;+ ...&quot;)</source>
        <translation>у этого вопроса нет правильного ответа (строки &quot;+ ...&quot;)</translation>
    </message>
    <message numerus="yes">
        <source>this question has %n wrong answers; the quiz needs exactly four (lines &quot;- ...&quot;)</source>
        <translation>
            <numerusform>у этого вопроса %n неправильный ответ; викторине нужно ровно четыре (строки &quot;- ...&quot;)</numerusform>
            <numerusform>у этого вопроса %n неправильных ответа; викторине нужно ровно четыре (строки &quot;- ...&quot;)</numerusform>
            <numerusform>у этого вопроса %n неправильных ответов; викторине нужно ровно четыре (строки &quot;- ...&quot;)</numerusform>
        </translation>
    </message>
    <message>
        <source>this line comes before the first question; begin each question with a line &quot;? question text&quot;</source>
        <translation>эта строка стоит перед первым вопросом; начинайте каждый вопрос строкой &quot;? текст вопроса&quot;</translation>
    </message>
    <message>
        <source>an empty answer</source>
        <translation>пустой ответ</translation>
    </message>
    <message>
        <source>a second right answer; a question has exactly one (the right answer of line %1)</source>
        <translation>второй правильный ответ; у вопроса ровно один (правильный ответ в строке %1)</translation>
    </message>
    <message>
        <source>&quot;picture:&quot; names no file</source>
        <translation>&quot;picture:&quot; не называет никакого файла</translation>
    </message>
    <message>
        <source>a second picture; a question has at most one</source>
        <translation>вторая картинка; у вопроса не больше одной</translation>
    </message>
    <message>
        <source>question text among the answers; answers begin with &quot;+&quot; or &quot;-&quot;, a new question with &quot;?&quot;</source>
        <translation>текст вопроса среди ответов; ответы начинаются с &quot;+&quot; или &quot;-&quot;, новый вопрос — с &quot;?&quot;</translation>
    </message>
    <message>
        <source>this question has no text</source>
        <translation>у этого вопроса нет текста</translation>
    </message>
    <message>
        <source>an Aiken question ends with a line &quot;ANSWER: letter&quot; after its options</source>
        <translation>вопрос в формате Aiken заканчивается строкой &quot;ANSWER: буква&quot; после вариантов</translation>
    </message>
    <message numerus="yes">
        <source>this question has %n options; the quiz needs exactly five (one right, four wrong); add a fifth option, a wrong answer</source>
        <translation>
            <numerusform>у этого вопроса %n вариант; викторине нужно ровно пять (один правильный, четыре неправильных); добавьте пятый вариант, неправильный ответ</numerusform>
            <numerusform>у этого вопроса %n варианта; викторине нужно ровно пять (один правильный, четыре неправильных); добавьте пятый вариант, неправильный ответ</numerusform>
            <numerusform>у этого вопроса %n вариантов; викторине нужно ровно пять (один правильный, четыре неправильных); добавьте пятый вариант, неправильный ответ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>this question has %n options; the quiz needs exactly five (one right, four wrong)</source>
        <translation>
            <numerusform>у этого вопроса %n вариант; викторине нужно ровно пять (один правильный, четыре неправильных)</numerusform>
            <numerusform>у этого вопроса %n варианта; викторине нужно ровно пять (один правильный, четыре неправильных)</numerusform>
            <numerusform>у этого вопроса %n вариантов; викторине нужно ровно пять (один правильный, четыре неправильных)</numerusform>
        </translation>
    </message>
    <message>
        <source>the answer %1 is none of the options&apos; letters</source>
        <translation>ответ %1 не совпадает ни с одной буквой вариантов</translation>
    </message>
    <message>
        <source># the picture carries this text already</source>
        <translation># картинка уже содержит этот текст</translation>
    </message>
    <message>
        <source># read from the picture by OCR: check every word</source>
        <translation># распознано с картинки OCR: проверьте каждое слово</translation>
    </message>
    <message>
        <source># no text: write the question here</source>
        <translation># текста нет: напишите здесь вопрос</translation>
    </message>
    <message>
        <source>the file is larger than the quiz reads</source>
        <translation>файл больше, чем читает викторина</translation>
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
        <translation># Вопросы этой викторины, по одному на каждую картинку, чтобы их зачитывала программа
# чтения с экрана. Строка [ИМЯ] начинает вопрос: ИМЯ — это имя его картинки, как в файле
# вопросов (Ris/ИМЯ.jpg). Строки под ней, до следующей [ИМЯ], — это текст вопроса, как его
# показывает картинка. Исправьте их, сохраните этот файл (как текст UTF-8 — так редакторы
# сохраняют по умолчанию) и сохраните тексты в картинках командой
#     velmor-quiz describe --apply ЭТОТ-ФАЙЛ ПАПКА-ВИКТОРИНЫ
# Вопрос без текста пропускается: его картинка остаётся такой, как была. Строки, которые
# начинаются с &quot;#&quot;, как эти, — комментарии; пустые строки не имеют значения.
</translation>
    </message>
    <message>
        <source>OCR is not available in this build</source>
        <translation>OCR в этой сборке недоступно</translation>
    </message>
    <message>
        <source># [%1]: there is no picture Ris/%1.jpg</source>
        <translation># [%1]: нет картинки Ris/%1.jpg</translation>
    </message>
    <message>
        <source>%1: there is no picture Ris/%2.jpg; it is left out</source>
        <translation>%1: нет картинки Ris/%2.jpg; она пропущена</translation>
    </message>
    <message>
        <source>there is neither Ris/vopruk.txt nor Ris/voprru.txt in %1</source>
        <translation>в %1 нет ни Ris/vopruk.txt, ни Ris/voprru.txt</translation>
    </message>
    <message>
        <source>%1 exists already and may hold your corrections: remove it, or name another file with --output</source>
        <translation>%1 уже существует и может содержать ваши исправления: удалите его или укажите другой файл через --output</translation>
    </message>
    <message numerus="yes">
        <source>wrote %1: %n questions, %2 with the text their picture carries, %3 read by OCR, %4 without text</source>
        <translation>
            <numerusform>записан %1: %n вопрос; из них %2 с текстом, который содержит картинка, %3 распознано OCR, %4 без текста</numerusform>
            <numerusform>записан %1: %n вопроса; из них %2 с текстом, который содержит картинка, %3 распознано OCR, %4 без текста</numerusform>
            <numerusform>записан %1: %n вопросов; из них %2 с текстом, который содержит картинка, %3 распознано OCR, %4 без текста</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the questions whose pictures carry no text are left for you to write</source>
        <translation>%1: вопросы, картинки которых не содержат текста, оставлены вам, чтобы вы их написали</translation>
    </message>
    <message>
        <source>Correct the texts, then store them with: velmor-quiz describe --apply %1 %2</source>
        <translation>Исправьте тексты, а затем сохраните их командой: velmor-quiz describe --apply %1 %2</translation>
    </message>
    <message>
        <source>what was written does not read back the same</source>
        <translation>записанное не читается обратно таким же</translation>
    </message>
    <message>
        <source>its segments are not as a JPEG picture&apos;s should be</source>
        <translation>её сегменты не такие, какими должны быть в картинке JPEG</translation>
    </message>
    <message>
        <source>%1 has more than %2 MB; a file of question texts is far smaller</source>
        <translation>%1 занимает больше %2 МБ; файл с текстами вопросов гораздо меньше</translation>
    </message>
    <message>
        <source>the line is not UTF-8 text: save the file as UTF-8 (in Notepad: Save as, Encoding UTF-8)</source>
        <translation>строка не является текстом UTF-8: сохраните файл как UTF-8 (в Блокноте: Сохранить как, Кодировка UTF-8)</translation>
    </message>
    <message>
        <source>text before the first picture name: a question begins with a line [NAME]</source>
        <translation>текст перед первым именем картинки: вопрос начинается строкой [ИМЯ]</translation>
    </message>
    <message>
        <source>%1 again: its text is at line %2 already</source>
        <translation>%1 ещё раз: его текст уже есть в строке %2</translation>
    </message>
    <message>
        <source>%1 holds a character that no picture name of the quiz can hold (names are Windows-1251 text)</source>
        <translation>%1 содержит символ, которого не может быть ни в одном имени картинки викторины (имена — это текст Windows-1251)</translation>
    </message>
    <message>
        <source>%1: the folder has no picture Ris/%2.jpg; write the name as the question file has it</source>
        <translation>%1: в папке нет картинки Ris/%2.jpg; напишите имя так, как оно записано в файле вопросов</translation>
    </message>
    <message>
        <source>no picture was changed</source>
        <translation>ни одна картинка не изменена</translation>
    </message>
    <message>
        <source>%1: skipped, its text is empty</source>
        <translation>%1: пропущена, её текст пуст</translation>
    </message>
    <message>
        <source>cannot store the text in %1: %2</source>
        <translation>не удаётся сохранить текст в %1: %2</translation>
    </message>
    <message>
        <source>%1: stored</source>
        <translation>%1: сохранено</translation>
    </message>
    <message>
        <source>%1: unchanged, it carries this text already</source>
        <translation>%1: без изменений, она уже содержит этот текст</translation>
    </message>
    <message>
        <source>%1 stored, %2 unchanged, %3 skipped, %4 failed</source>
        <translation>сохранено: %1, без изменений: %2, пропущено: %3, не удалось: %4</translation>
    </message>
    <message>
        <source>%1 stored, %2 unchanged, %3 skipped</source>
        <translation>сохранено: %1, без изменений: %2, пропущено: %3</translation>
    </message>
    <message>
        <source>Tesseract has no data for the language &quot;%1&quot; (on Debian: apt install tesseract-ocr-%1)</source>
        <translation>у Tesseract нет данных для языка &quot;%1&quot; (в Debian: apt install tesseract-ocr-%1)</translation>
    </message>
    <message>
        <source>Tesseract could not read the picture</source>
        <translation>Tesseract не смог прочитать картинку</translation>
    </message>
    <message>
        <source>OCR is not available in this build of velmor-quiz (it was built without Tesseract)</source>
        <translation>OCR недоступно в этой сборке velmor-quiz (она собрана без Tesseract)</translation>
    </message>
    <message>
        <source>The quiz in %1</source>
        <translation>Викторина в %1</translation>
    </message>
    <message>
        <source>%1 is %2, not a file: the quiz shows &quot;Текстовий файл не знайдено!&quot;</source>
        <translation>%1 — это %2, а не файл: викторина показывает &quot;Текстовий файл не знайдено!&quot;</translation>
    </message>
    <message>
        <source>%1 is %3, not a file: a pupil who ticks &quot;%2&quot; and presses &quot;Почати&quot; sees &quot;Текстовий файл не знайдено!&quot; on the first answer button</source>
        <translation>%1 — это %3, а не файл: ученик, который отметит &quot;%2&quot; и нажмёт &quot;Почати&quot;, увидит &quot;Текстовий файл не знайдено!&quot; на первой кнопке ответа</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>устройство</translation>
    </message>
    <message>
        <source>a symbolic link that leads round in a loop</source>
        <translation>символическая ссылка, ведущая по кругу</translation>
    </message>
    <message>
        <source>a symbolic link to something that does not exist</source>
        <translation>символическая ссылка на то, чего не существует</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>именованный канал (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>the quiz puts &quot;Графічний файл не знайдено!&quot; on the first answer button, but the answers take the buttons at once, so the pupil sees no message, only the previous question's picture above this question's answers</source>
        <translation>викторина ставит &quot;Графічний файл не знайдено!&quot; на первую кнопку ответа, но ответы сразу занимают кнопки, так что ученик не видит никакого сообщения, только картинку предыдущего вопроса над ответами этого</translation>
    </message>
    <message>
        <source>the quiz puts &quot;Графічний файл не знайдено!&quot; on the first answer button, but the answers take the buttons at once, so the pupil sees no message, only the quiz's title picture above this question's answers</source>
        <translation>викторина ставит &quot;Графічний файл не знайдено!&quot; на первую кнопку ответа, но ответы сразу занимают кнопки, так что ученик не видит никакого сообщения, только титульную картинку викторины над ответами этого вопроса</translation>
    </message>
    <message>
        <source>the picture name holds a NUL byte, which no file name can hold: %1</source>
        <translation>имя картинки содержит байт NUL, которого не может быть ни в одном имени файла: %1</translation>
    </message>
    <message numerus="yes">
        <source>the picture name is %n bytes long, longer than any file name can be: %1</source>
        <translation>
            <numerusform>имя картинки длиной %n байт, длиннее, чем может быть имя любого файла: %1</numerusform>
            <numerusform>имя картинки длиной %n байта, длиннее, чем может быть имя любого файла: %1</numerusform>
            <numerusform>имя картинки длиной %n байт, длиннее, чем может быть имя любого файла: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is %2, not a file: %3</source>
        <translation>%1 — это %2, а не файл: %3</translation>
    </message>
    <message>
        <source>there is no %1: %2</source>
        <translation>нет %1: %2</translation>
    </message>
    <message>
        <source>there is no %1: %2; did you mean %3? The quiz wants exactly %1, a JPEG file</source>
        <translation>нет %1: %2; может быть, вы имели в виду %3? Викторине нужен именно %1, файл JPEG</translation>
    </message>
    <message>
        <source>%1 shows as flat grey all over, without an error: its data holds next to no picture (scans without data, or a size that the data does not fill); make or copy the picture again</source>
        <translation>%1 показывается сплошь серым, без ошибки: его данные почти не содержат картинки (проходы без данных или размер, который данные не заполняют); создайте или скопируйте картинку ещё раз</translation>
    </message>
    <message>
        <source>%1 lies outside the quiz folder, at %2: the quiz shows it, but a copy of the folder (on a stick, on another computer) goes without it; put the picture into Ris</source>
        <translation>%1 лежит вне папки викторины, в %2: викторина показывает эту картинку, но копия папки (на флешке, на другом компьютере) окажется без неё; положите картинку в Ris</translation>
    </message>
    <message numerus="yes">
        <source>the answer is %n bytes long, far wider than the %1 pixels that the button shows, so the pupil sees it cut at both ends: %2</source>
        <translation>
            <numerusform>ответ длиной %n байт, намного шире, чем показывает кнопка (%1 пикс.), так что ученик видит его обрезанным с обеих сторон: %2</numerusform>
            <numerusform>ответ длиной %n байта, намного шире, чем показывает кнопка (%1 пикс.), так что ученик видит его обрезанным с обеих сторон: %2</numerusform>
            <numerusform>ответ длиной %n байт, намного шире, чем показывает кнопка (%1 пикс.), так что ученик видит его обрезанным с обеих сторон: %2</numerusform>
        </translation>
    </message>
</context>
</TS>
