<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>velmor-quiz</name>
    <message>
        <source>Space</source>
        <translation>Пробіл</translation>
    </message>
    <message>
        <source>there is no %1: a pupil who ticks &quot;%2&quot; and presses &quot;Почати&quot; sees &quot;Текстовий файл не знайдено!&quot; on the first answer button</source>
        <translation>немає %1: учень, який позначить &quot;%2&quot; і натисне &quot;Почати&quot;, побачить &quot;Текстовий файл не знайдено!&quot; на першій кнопці відповіді</translation>
    </message>
    <message>
        <source>there is no %1: the quiz shows &quot;Текстовий файл не знайдено!&quot;</source>
        <translation>немає %1: вікторина показує &quot;Текстовий файл не знайдено!&quot;</translation>
    </message>
    <message>
        <source>the quiz cannot open the file and shows the error box %1</source>
        <translation>вікторина не може відкрити файл і показує вікно помилки %1</translation>
    </message>
    <message numerus="yes">
        <source>an empty line where a picture name belongs: the quiz ends here and never reads the %n questions below; remove the empty line</source>
        <translation>
            <numerusform>порожній рядок там, де має бути назва малюнка: вікторина закінчується тут і не прочитає %n питання нижче; видаліть порожній рядок</numerusform>
            <numerusform>порожній рядок там, де має бути назва малюнка: вікторина закінчується тут і не прочитає %n питання нижче; видаліть порожній рядок</numerusform>
            <numerusform>порожній рядок там, де має бути назва малюнка: вікторина закінчується тут і не прочитає %n питань нижче; видаліть порожній рядок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the %n questions from here on, after the 255th, are not checked: the quiz never shows more than 255</source>
        <translation>
            <numerusform>%n питання звідси, після 255-го, не перевірено: вікторина ніколи не показує більше ніж 255</numerusform>
            <numerusform>%n питання звідси, після 255-го, не перевірено: вікторина ніколи не показує більше ніж 255</numerusform>
            <numerusform>%n питань звідси, після 255-го, не перевірено: вікторина ніколи не показує більше ніж 255</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>byte 0x98 in %n more lines, from this one on, is no character in Windows-1251: the button shows a placeholder for it</source>
        <translation>
            <numerusform>байт 0x98 ще в %n рядку, починаючи з цього, не є символом Windows-1251: кнопка показує замість нього заповнювач</numerusform>
            <numerusform>байт 0x98 ще в %n рядках, починаючи з цього, не є символом Windows-1251: кнопка показує замість нього заповнювач</numerusform>
            <numerusform>байт 0x98 ще в %n рядках, починаючи з цього, не є символом Windows-1251: кнопка показує замість нього заповнювач</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file ends after %n answers of this question: the quiz shows empty answers for the missing ones</source>
        <translation>
            <numerusform>файл закінчується після %n відповіді цього питання: замість відсутніх вікторина покаже порожні відповіді</numerusform>
            <numerusform>файл закінчується після %n відповідей цього питання: замість відсутніх вікторина покаже порожні відповіді</numerusform>
            <numerusform>файл закінчується після %n відповідей цього питання: замість відсутніх вікторина покаже порожні відповіді</numerusform>
        </translation>
    </message>
    <message>
        <source>the quiz cannot read the file and shows the error box %1</source>
        <translation>вікторина не може прочитати файл і показує вікно помилки %1</translation>
    </message>
    <message numerus="yes">
        <source>the file holds %n questions, but the quiz counts them in 8 bits, up to 255: its count, bars, rank and grade go wrong; split the questions into two quizzes</source>
        <translation>
            <numerusform>у файлі %n питання, але вікторина лічить їх у 8 бітах, до 255: її лічильник, смуги, звання й оцінка будуть хибні; розділіть питання на дві вікторини</numerusform>
            <numerusform>у файлі %n питання, але вікторина лічить їх у 8 бітах, до 255: її лічильник, смуги, звання й оцінка будуть хибні; розділіть питання на дві вікторини</numerusform>
            <numerusform>у файлі %n питань, але вікторина лічить їх у 8 бітах, до 255: її лічильник, смуги, звання й оцінка будуть хибні; розділіть питання на дві вікторини</numerusform>
        </translation>
    </message>
    <message>
        <source>the count %1 leaves 0 for the quiz (it keeps the count modulo 256): at the first question it shows the error box %2; write %3</source>
        <translation>кількість %1 дає вікторині 0 (вона бере кількість за модулем 256): на першому питанні вона показує вікно помилки %2; напишіть %3</translation>
    </message>
    <message numerus="yes">
        <source>the count line says %1 but the file holds %n questions: the bars, the rank and the grade will be wrong, and the counter of questions left wraps from 0 to 255; write %2</source>
        <translation>
            <numerusform>у рядку кількості стоїть %1, але у файлі %n питання: смуги, звання й оцінка будуть хибні, а лічильник питань, що лишилися, перескочить з 0 на 255; напишіть %2</numerusform>
            <numerusform>у рядку кількості стоїть %1, але у файлі %n питання: смуги, звання й оцінка будуть хибні, а лічильник питань, що лишилися, перескочить з 0 на 255; напишіть %2</numerusform>
            <numerusform>у рядку кількості стоїть %1, але у файлі %n питань: смуги, звання й оцінка будуть хибні, а лічильник питань, що лишилися, перескочить з 0 на 255; напишіть %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the count line says %1 but the file holds %n questions: the bars, the rank and the grade will be wrong; write %2</source>
        <translation>
            <numerusform>у рядку кількості стоїть %1, але у файлі %n питання: смуги, звання й оцінка будуть хибні; напишіть %2</numerusform>
            <numerusform>у рядку кількості стоїть %1, але у файлі %n питання: смуги, звання й оцінка будуть хибні; напишіть %2</numerusform>
            <numerusform>у рядку кількості стоїть %1, але у файлі %n питань: смуги, звання й оцінка будуть хибні; напишіть %2</numerusform>
        </translation>
    </message>
    <message>
        <source>the file holds no question: the quiz shows its grade at the start press</source>
        <translation>у файлі немає жодного питання: вікторина показує оцінку, щойно натиснуто кнопку початку</translation>
    </message>
    <message>
        <source>the file is UTF-8 text, but the quiz reads Windows-1251: &quot;%1&quot; shows as %2; let &quot;velmor-quiz make&quot; write the file, or save it as Windows-1251 (Cyrillic)</source>
        <translation>файл записано як текст UTF-8, а вікторина читає Windows-1251: &quot;%1&quot; виглядає як %2; нехай файл запише &quot;velmor-quiz make&quot;, або збережіть його в кодуванні Windows-1251 (кирилиця)</translation>
    </message>
    <message>
        <source>byte 0x98 at column %1 is no character in Windows-1251: the button shows a placeholder for it</source>
        <translation>байт 0x98 у позиції %1 не є символом Windows-1251: кнопка показує замість нього заповнювач</translation>
    </message>
    <message>
        <source>the file begins with a UTF-8 byte-order mark: the quiz stops at the start with the error box %1 and leaves every button disabled; let &quot;velmor-quiz make&quot; write the file, or save it as Windows-1251 (Cyrillic)</source>
        <translation>файл починається з позначки порядку байтів UTF-8: вікторина зупиняється на самому початку з вікном помилки %1 і лишає всі кнопки вимкненими; нехай файл запише &quot;velmor-quiz make&quot;, або збережіть його в кодуванні Windows-1251 (кирилиця)</translation>
    </message>
    <message>
        <source>the first line must be the number of questions: the quiz stops at the start with the error box %1</source>
        <translation>перший рядок має бути кількістю питань: вікторина зупиняється на самому початку з вікном помилки %1</translation>
    </message>
    <message numerus="yes">
        <source>the picture&apos;s data ends early, after %n bytes (the file was cut short, as by a full disk or an interrupted copy): the quiz shows it blurred or partly flat grey, without an error; make or copy the picture again</source>
        <translation>
            <numerusform>дані малюнка закінчуються зарано, після %n байта (файл обірвано, як буває при переповненому диску чи перерваному копіюванні): вікторина показує його розмитим або частково суцільно сірим, без жодної помилки; створіть або скопіюйте малюнок ще раз</numerusform>
            <numerusform>дані малюнка закінчуються зарано, після %n байтів (файл обірвано, як буває при переповненому диску чи перерваному копіюванні): вікторина показує його розмитим або частково суцільно сірим, без жодної помилки; створіть або скопіюйте малюнок ще раз</numerusform>
            <numerusform>дані малюнка закінчуються зарано, після %n байтів (файл обірвано, як буває при переповненому диску чи перерваному копіюванні): вікторина показує його розмитим або частково суцільно сірим, без жодної помилки; створіть або скопіюйте малюнок ще раз</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the picture&apos;s data ends early, after %n bytes (the file was cut short, as by a full disk or an interrupted copy): the quiz shows its lower %1% flat grey, without an error; make or copy the picture again</source>
        <translation>
            <numerusform>дані малюнка закінчуються зарано, після %n байта (файл обірвано, як буває при переповненому диску чи перерваному копіюванні): вікторина показує нижні %1% його суцільно сірими, без жодної помилки; створіть або скопіюйте малюнок ще раз</numerusform>
            <numerusform>дані малюнка закінчуються зарано, після %n байтів (файл обірвано, як буває при переповненому диску чи перерваному копіюванні): вікторина показує нижні %1% його суцільно сірими, без жодної помилки; створіть або скопіюйте малюнок ще раз</numerusform>
            <numerusform>дані малюнка закінчуються зарано, після %n байтів (файл обірвано, як буває при переповненому диску чи перерваному копіюванні): вікторина показує нижні %1% його суцільно сірими, без жодної помилки; створіть або скопіюйте малюнок ще раз</numerusform>
        </translation>
    </message>
    <message>
        <source>the file ends without the 2 bytes of the end marker that closes a JPEG picture, as a file cut short by a full disk or an interrupted copy does: the picture&apos;s data is all there and the quiz shows it whole; copy or save the picture again so that it ends as it should</source>
        <translation>файл закінчується без 2 байтів маркера кінця, що завершує малюнок JPEG, як буває з файлом, обірваним через переповнений диск чи перерване копіювання: дані малюнка всі на місці, і вікторина показує його цілим; скопіюйте або збережіть малюнок ще раз, щоб він закінчувався як слід</translation>
    </message>
    <message>
        <source>it is a %1 picture, not a JPEG: the quiz cannot show it and shows the error box %2; save it as JPEG</source>
        <translation>це малюнок %1, а не JPEG: вікторина не може його показати й показує вікно помилки %2; збережіть його як JPEG</translation>
    </message>
    <message>
        <source>the quiz cannot show it and shows the error box %1</source>
        <translation>вікторина не може його показати й показує вікно помилки %1</translation>
    </message>
    <message>
        <source>%1 is marked to be shown turned a quarter to the right (EXIF orientation), which the quiz ignores: it shows the picture as stored; save it upright, or let &quot;velmor-quiz make&quot; turn it</source>
        <translation>%1 позначено для показу поверненим на чверть оберту праворуч (орієнтація EXIF), але вікторина на це не зважає: вона показує малюнок так, як його збережено; збережіть його рівно або дайте &quot;velmor-quiz make&quot; його повернути</translation>
    </message>
    <message>
        <source>%1 is marked to be shown upside down (EXIF orientation), which the quiz ignores: it shows the picture as stored; save it upright, or let &quot;velmor-quiz make&quot; turn it</source>
        <translation>%1 позначено для показу перевернутим догори дриґом (орієнтація EXIF), але вікторина на це не зважає: вона показує малюнок так, як його збережено; збережіть його рівно або дайте &quot;velmor-quiz make&quot; його повернути</translation>
    </message>
    <message>
        <source>%1 is marked to be shown turned a quarter to the left (EXIF orientation), which the quiz ignores: it shows the picture as stored; save it upright, or let &quot;velmor-quiz make&quot; turn it</source>
        <translation>%1 позначено для показу поверненим на чверть оберту ліворуч (орієнтація EXIF), але вікторина на це не зважає: вона показує малюнок так, як його збережено; збережіть його рівно або дайте &quot;velmor-quiz make&quot; його повернути</translation>
    </message>
    <message>
        <source>%1 is marked to be shown mirrored (EXIF orientation), which the quiz ignores: it shows the picture as stored; save it upright, or let &quot;velmor-quiz make&quot; turn it</source>
        <translation>%1 позначено для показу дзеркально відображеним (орієнтація EXIF), але вікторина на це не зважає: вона показує малюнок так, як його збережено; збережіть його рівно або дайте &quot;velmor-quiz make&quot; його повернути</translation>
    </message>
    <message>
        <source>the picture name %1 begins or ends with a blank, which is part of the file name the quiz looks for</source>
        <translation>назва малюнка %1 починається або закінчується пропуском, а він теж є частиною назви файлу, яку шукає вікторина</translation>
    </message>
    <message>
        <source>%1 carries no text of its question: a screen reader can only say which question it is (&quot;Питання 3 з 16&quot;), not read it; &quot;velmor-quiz make&quot; stores the text in the pictures it makes</source>
        <translation>%1 не містить тексту свого питання: програма читання з екрана може сказати лише, яке це питання (&quot;Питання 3 з 16&quot;), але не прочитати його; &quot;velmor-quiz make&quot; зберігає текст у малюнках, які створює</translation>
    </message>
    <message>
        <source>%1 is %2 × %3: the quiz stretches it to 227 × 209, squashing it sideways by %4%</source>
        <translation>%1 має розмір %2 × %3: вікторина розтягує його до 227 × 209 і стискає з боків на %4%</translation>
    </message>
    <message>
        <source>%1 is %2 × %3: the quiz stretches it to 227 × 209, squashing it from top to bottom by %4%</source>
        <translation>%1 має розмір %2 × %3: вікторина розтягує його до 227 × 209 і стискає згори донизу на %4%</translation>
    </message>
    <message>
        <source>an empty answer: its button shows nothing</source>
        <translation>порожня відповідь: її кнопка нічого не показує</translation>
    </message>
    <message>
        <source>the right answer %1 again among the wrong ones: both buttons count as right</source>
        <translation>правильна відповідь %1 повторюється серед неправильних: обидві кнопки зараховуються як правильні</translation>
    </message>
    <message>
        <source>the wrong answer %1 twice: two buttons look the same</source>
        <translation>неправильна відповідь %1 стоїть двічі: дві кнопки виглядають однаково</translation>
    </message>
    <message>
        <source>%1 and %2 differ only by letter case or trailing blanks: only the right answer&apos;s exact text counts as right</source>
        <translation>%1 і %2 відрізняються лише регістром літер або пропусками в кінці: правильною вважається тільки точна правильна відповідь</translation>
    </message>
    <message>
        <source>%1 and %2 differ only by letter case or trailing blanks</source>
        <translation>%1 і %2 відрізняються лише регістром літер або пропусками в кінці</translation>
    </message>
    <message>
        <source>the button takes &quot;&amp;&quot; as a shortcut mark: it hides the first &quot;&amp;&quot; and underlines %1, and typing %2 clicks this answer; write &quot;&amp;&amp;&quot; for a plain &quot;&amp;&quot; (&quot;velmor-quiz make&quot; does)</source>
        <translation>кнопка сприймає &quot;&amp;&quot; як позначку клавіші швидкого доступу: вона ховає перший &quot;&amp;&quot; і підкреслює %1, а натискання %2 вибирає цю відповідь; напишіть &quot;&amp;&amp;&quot;, щоб показати звичайний &quot;&amp;&quot; (так робить &quot;velmor-quiz make&quot;)</translation>
    </message>
    <message>
        <source>the button takes &quot;&amp;&quot; as a shortcut mark: it hides the first &quot;&amp;&quot; and underlines %1; write &quot;&amp;&amp;&quot; for a plain &quot;&amp;&quot; (&quot;velmor-quiz make&quot; does)</source>
        <translation>кнопка сприймає &quot;&amp;&quot; як позначку клавіші швидкого доступу: вона ховає перший &quot;&amp;&quot; і підкреслює %1; напишіть &quot;&amp;&amp;&quot;, щоб показати звичайний &quot;&amp;&quot; (так робить &quot;velmor-quiz make&quot;)</translation>
    </message>
    <message>
        <source>the button takes &quot;&amp;&quot; as a shortcut mark: it hides the first &quot;&amp;&quot;, and typing %1 clicks this answer; write &quot;&amp;&amp;&quot; for a plain &quot;&amp;&quot; (&quot;velmor-quiz make&quot; does)</source>
        <translation>кнопка сприймає &quot;&amp;&quot; як позначку клавіші швидкого доступу: вона ховає перший &quot;&amp;&quot;, а натискання %1 вибирає цю відповідь; напишіть &quot;&amp;&amp;&quot;, щоб показати звичайний &quot;&amp;&quot; (так робить &quot;velmor-quiz make&quot;)</translation>
    </message>
    <message>
        <source>the button takes &quot;&amp;&quot; as a shortcut mark: it hides the first &quot;&amp;&quot;; write &quot;&amp;&amp;&quot; for a plain &quot;&amp;&quot; (&quot;velmor-quiz make&quot; does)</source>
        <translation>кнопка сприймає &quot;&amp;&quot; як позначку клавіші швидкого доступу: вона ховає перший &quot;&amp;&quot;; напишіть &quot;&amp;&amp;&quot;, щоб показати звичайний &quot;&amp;&quot; (так робить &quot;velmor-quiz make&quot;)</translation>
    </message>
    <message>
        <source>typing %1 is the shortcut of this answer and of %2</source>
        <translation>клавіша %1 вибирає і цю відповідь, і %2</translation>
    </message>
    <message numerus="yes">
        <source>the answer is %n pixels wide in the button&apos;s font; the button shows %1, so the pupil sees it cut at both ends: %2</source>
        <translation>
            <numerusform>відповідь має ширину %n піксель шрифтом кнопки, а кнопка показує %1, тож учень побачить її обрізаною з обох боків: %2</numerusform>
            <numerusform>відповідь має ширину %n пікселі шрифтом кнопки, а кнопка показує %1, тож учень побачить її обрізаною з обох боків: %2</numerusform>
            <numerusform>відповідь має ширину %n пікселів шрифтом кнопки, а кнопка показує %1, тож учень побачить її обрізаною з обох боків: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no folder %1/Ris: a quiz folder holds its questions and pictures in Ris</source>
        <translation>немає теки %1/Ris: тека вікторини зберігає свої питання й малюнки в Ris</translation>
    </message>
    <message>
        <source>%1: missing</source>
        <translation>%1: відсутній</translation>
    </message>
    <message numerus="yes">
        <source>%n questions</source>
        <translation>
            <numerusform>%n питання</numerusform>
            <numerusform>%n питання</numerusform>
            <numerusform>%n питань</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n помилка</numerusform>
            <numerusform>%n помилки</numerusform>
            <numerusform>%n помилок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n попередження</numerusform>
            <numerusform>%n попередження</numerusform>
            <numerusform>%n попереджень</numerusform>
        </translation>
    </message>
    <message>
        <source>none that the quiz reads</source>
        <translation>(вікторина не може її прочитати)</translation>
    </message>
    <message>
        <source>%1: playable, %2, count %3, %4, %5</source>
        <translation>%1: можна грати, %2, кількість %3, %4, %5</translation>
    </message>
    <message>
        <source>%1: not playable, %2, count %3, %4, %5</source>
        <translation>%1: грати не можна, %2, кількість %3, %4, %5</translation>
    </message>
    <message>
        <source>%1: question %2: error: %3 [%4]</source>
        <translation>%1: питання %2: помилка: %3 [%4]</translation>
    </message>
    <message>
        <source>%1: question %2: warning: %3 [%4]</source>
        <translation>%1: питання %2: попередження: %3 [%4]</translation>
    </message>
    <message>
        <source>%1: question %2: note: %3 [%4]</source>
        <translation>%1: питання %2: примітка: %3 [%4]</translation>
    </message>
    <message>
        <source>%1: error: %2 [%3]</source>
        <translation>%1: помилка: %2 [%3]</translation>
    </message>
    <message>
        <source>%1: warning: %2 [%3]</source>
        <translation>%1: попередження: %2 [%3]</translation>
    </message>
    <message>
        <source>%1: note: %2 [%3]</source>
        <translation>%1: примітка: %2 [%3]</translation>
    </message>
    <message>
        <source>%1 is on a disk that may only be read; make the quiz on another disk</source>
        <translation>%1 лежить на диску, доступному лише для читання; складіть вікторину на іншому диску</translation>
    </message>
    <message>
        <source>the disk is full; make room on it, or make the quiz on another disk</source>
        <translation>диск заповнено; звільніть на ньому місце або складіть вікторину на іншому диску</translation>
    </message>
    <message>
        <source>the disk is full (%1 KB free); make room on it, or make the quiz on another disk</source>
        <translation>диск заповнено (вільно %1 КБ); звільніть на ньому місце або складіть вікторину на іншому диску</translation>
    </message>
    <message>
        <source>the file would be larger than this session allows (a file-size limit, ulimit -f)</source>
        <translation>файл був би більшим, ніж дозволяє цей сеанс (обмеження розміру файлу, ulimit -f)</translation>
    </message>
    <message>
        <source>permission denied; you may not write into %1 (make the quiz in a folder of your own, or ask for write access)</source>
        <translation>доступ заборонено; вам не можна записувати в %1 (складіть вікторину у власній теці або попросіть права на запис)</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder; move it away or choose another folder</source>
        <translation>%1 — це файл, а не тека; приберіть його або виберіть іншу теку</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не вдається записати %1: %2</translation>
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
        <translation>використання: velmor-quiz check [ТЕКА]
       velmor-quiz make ДЖЕРЕЛО [ТЕКА] [--lang uk|ru] [--from velmor|aiken]
                        [--substitute] [--force] [--launcher]
       velmor-quiz describe [--output ФАЙЛ] ТЕКА
       velmor-quiz describe --apply ФАЙЛ ТЕКА
       velmor-quiz --help | --version

check  читає ТЕКА/Ris (типово: поточна тека) так, як її читатиме вікторина, і повідомляє
       про кожну ваду як ФАЙЛ:РЯДОК: питання N: помилка|попередження: ТЕКСТ [вид], а потім
       по рядку на кожен файл питань. Код виходу 0: помилок немає, 1: знайдено помилки,
       2: не вдалося виконати.
make   перетворює текст UTF-8 ДЖЕРЕЛО на ТЕКА/Ris (типово: поточна тека): файл питань
       мови (--lang, типово uk) і по одному малюнку на питання.
       Формат джерела описано в man velmor-quiz.
describe  записує текстовий файл (типово ТЕКА/questions-described.txt) з назвою малюнка
       й текстом кожного питання, як його містить малюнок або як його розпізнано OCR, щоб
       ви його виправили; --apply зберігає тексти з ФАЙЛ у малюнках, щоб їх читали програми
       читання з екрана.
</translation>
    </message>
    <message>
        <source>check takes at most one folder</source>
        <translation>check приймає щонайбільше одну теку</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 потребує значення</translation>
    </message>
    <message>
        <source>--lang is uk or ru</source>
        <translation>--lang — це uk або ru</translation>
    </message>
    <message>
        <source>--from is velmor or aiken</source>
        <translation>--from — це velmor або aiken</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>невідомий параметр %1</translation>
    </message>
    <message>
        <source>make takes a source file and at most one folder</source>
        <translation>make приймає файл джерела й щонайбільше одну теку</translation>
    </message>
    <message>
        <source>%1 needs a file</source>
        <translation>%1 потребує файлу</translation>
    </message>
    <message>
        <source>describe takes one quiz folder</source>
        <translation>describe приймає одну теку вікторини</translation>
    </message>
    <message>
        <source>--apply takes no --output</source>
        <translation>--apply не приймає --output</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>не вказано команду</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>невідома команда &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1: question %2: error: %3</source>
        <translation>%1: питання %2: помилка: %3</translation>
    </message>
    <message>
        <source>%1: error: %2</source>
        <translation>%1: помилка: %2</translation>
    </message>
    <message>
        <source>question %1: %2</source>
        <translation>питання %1: %2</translation>
    </message>
    <message>
        <source>%1: note: &quot;%2&quot; (%3) written as &quot;%4&quot; (%5)</source>
        <translation>%1: примітка: &quot;%2&quot; (%3) записано як &quot;%4&quot; (%5)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is not in Windows-1251, the quiz&apos;s code page; the nearest it has is &quot;%3&quot; (%4): write that, or give --substitute</source>
        <translation>&quot;%1&quot; (%2) немає в Windows-1251, кодовій сторінці вікторини; найближчий символ у ній — &quot;%3&quot; (%4): напишіть його або додайте --substitute</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is not in Windows-1251, the quiz&apos;s code page, and has no near character there: leave it out</source>
        <translation>&quot;%1&quot; (%2) немає в Windows-1251, кодовій сторінці вікторини, і близького символу там теж немає: приберіть його</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is not in the font of the picture (%3): the pupil would see an empty box; leave it out or say it in words</source>
        <translation>&quot;%1&quot; (%2) немає у шрифті малюнка (%3): учень побачить порожній квадратик; приберіть його або скажіть це словами</translation>
    </message>
    <message>
        <source>cannot read the picture %1: %2</source>
        <translation>не вдається прочитати малюнок %1: %2</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>не вдається створити теку %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder; move it away first</source>
        <translation>%1 — не тека; спершу приберіть його</translation>
    </message>
    <message>
        <source>%1 belongs to the user %2, who could change it while make writes into it; make the quiz in a folder of your own, or run make as %2</source>
        <translation>%1 належить користувачеві %2, який може змінити її, поки make записує в неї; складіть вікторину у власній теці або запустіть make від імені %2</translation>
    </message>
    <message>
        <source>others may write into %1 (its permissions are %2), and could change it while make writes into it; make the quiz in a folder of your own, or take their write access away (chmod go-w %1)</source>
        <translation>інші можуть записувати в %1 (її права — %2) і змінити її, поки make записує в неї; складіть вікторину у власній теці або заберіть у них право запису (chmod go-w %1)</translation>
    </message>
    <message>
        <source>%1 is a symbolic link; give the folder it leads to, %2, or make the quiz in a folder of your own</source>
        <translation>%1 — символьне посилання; укажіть теку, до якої воно веде, %2, або складіть вікторину у власній теці</translation>
    </message>
    <message>
        <source>a make was stopped while it put a new quiz in place of the old one; the old quiz, kept as %1, is back in %2</source>
        <translation>make було зупинено, коли він ставив нову вікторину на місце старої; стару вікторину, збережену як %1, повернуто в %2</translation>
    </message>
    <message>
        <source>%1 was not made by velmor-quiz; give --force to write into it anyway (its files other than this language&apos;s question file and pictures are kept)</source>
        <translation>%1 створено не програмою velmor-quiz; додайте --force, щоб усе одно записати в неї (її файли, крім файлу питань і малюнків цієї мови, буде збережено)</translation>
    </message>
    <message>
        <source>another velmor-quiz make is writing into %1 now; wait until it has finished</source>
        <translation>інший velmor-quiz make саме записує в %1; зачекайте, доки він закінчить</translation>
    </message>
    <message>
        <source>cannot keep the other files of %1 in the new quiz: the disk may be full, or a file there may not be read</source>
        <translation>не вдається зберегти інші файли %1 у новій вікторині: можливо, диск заповнено або якийсь файл там не читається</translation>
    </message>
    <message>
        <source>cannot make %1: %2</source>
        <translation>не вдається створити %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more errors</source>
        <translation>
            <numerusform>і ще %n помилка</numerusform>
            <numerusform>і ще %n помилки</numerusform>
            <numerusform>і ще %n помилок</numerusform>
        </translation>
    </message>
    <message>
        <source>note: the menu entry starts %1, in the build folder: it stops working when that folder goes; install the quiz and run make --launcher again to let it start the installed one</source>
        <translation>примітка: пункт меню запускає %1 у теці збирання: він перестане працювати, коли цієї теки не стане; установіть вікторину й знову виконайте make --launcher, щоб пункт запускав установлену</translation>
    </message>
    <message>
        <source>cannot write the menu entry %1</source>
        <translation>не вдається записати пункт меню %1</translation>
    </message>
    <message>
        <source>menu entry: %1</source>
        <translation>пункт меню: %1</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не вдається прочитати %1: %2</translation>
    </message>
    <message>
        <source>the source has %1 KB; a quiz of at most 255 questions takes far less than its limit of %2 MB: is this the right file?</source>
        <translation>джерело має %1 КБ; вікторина щонайбільше на 255 питань займає набагато менше за межу в %2 МБ: чи той це файл?</translation>
    </message>
    <message>
        <source>the source is UTF-16 text (what Notepad calls &quot;Unicode&quot;); save it as UTF-8 (in Notepad: Save as, Encoding &quot;UTF-8&quot;)</source>
        <translation>джерело — текст UTF-16 (те, що Блокнот називає &quot;Юнікод&quot;); збережіть його як UTF-8 (у Блокноті: Зберегти як, Кодування &quot;UTF-8&quot;)</translation>
    </message>
    <message>
        <source>this line is not UTF-8 text; save the source as UTF-8 (in Notepad: Save as, Encoding &quot;UTF-8&quot;)</source>
        <translation>цей рядок не є текстом UTF-8; збережіть джерело як UTF-8 (у Блокноті: Зберегти як, Кодування &quot;UTF-8&quot;)</translation>
    </message>
    <message>
        <source>the quiz made would have errors; %1 is left as it was</source>
        <translation>складена вікторина мала б помилки; %1 лишається таким, як був</translation>
    </message>
    <message>
        <source>cannot put the new folder in place of %1: %2</source>
        <translation>не вдається поставити нову теку на місце %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n questions, pictures %2.jpg to %3.jpg; checked, no errors</source>
        <translation>
            <numerusform>%1: %n питання, малюнки від %2.jpg до %3.jpg; перевірено, помилок немає</numerusform>
            <numerusform>%1: %n питання, малюнки від %2.jpg до %3.jpg; перевірено, помилок немає</numerusform>
            <numerusform>%1: %n питань, малюнки від %2.jpg до %3.jpg; перевірено, помилок немає</numerusform>
        </translation>
    </message>
    <message>
        <source>no Cyrillic font to draw the questions: install fonts-liberation2</source>
        <translation>немає кириличного шрифту, щоб намалювати питання: установіть fonts-liberation2</translation>
    </message>
    <message>
        <source>question %1 of %2: the quiz counts its questions in 8 bits, up to 255; split the questions into two quizzes</source>
        <translation>питання %1 з %2: вікторина лічить свої питання у 8 бітах, до 255; розділіть питання на дві вікторини</translation>
    </message>
    <message>
        <source>the source holds no question; a question begins with &quot;?&quot;</source>
        <translation>у джерелі немає жодного питання; питання починається з &quot;?&quot;</translation>
    </message>
    <message>
        <source>the file has %1 MB; the largest photo file taken has %2 MB</source>
        <translation>файл має %1 МБ; найбільший файл фото, який приймається, має %2 МБ</translation>
    </message>
    <message numerus="yes">
        <source>the photo is %1 × %n pixels; the largest that the quiz shows is %2 × %3: make it smaller</source>
        <translation>
            <numerusform>фото має %1 × %n піксель; найбільше, що показує вікторина, — %2 × %3: зменште його</numerusform>
            <numerusform>фото має %1 × %n пікселі; найбільше, що показує вікторина, — %2 × %3: зменште його</numerusform>
            <numerusform>фото має %1 × %n пікселів; найбільше, що показує вікторина, — %2 × %3: зменште його</numerusform>
        </translation>
    </message>
    <message>
        <source>the photo %1 is cut short (its data ends early, as after a full disk or an interrupted copy): the question&apos;s picture shows the missing part of it flat grey; copy the photo again</source>
        <translation>фото %1 обірване (його дані закінчуються зарано, як буває після переповнення диска чи перерваного копіювання): на малюнку питання відсутня частина фото буде суцільно сірою; скопіюйте фото ще раз</translation>
    </message>
    <message>
        <source>its text does not fit the picture even at the smallest legible size (%1 pixels); shorten it</source>
        <translation>його текст не вміщається на малюнку навіть найменшим читабельним розміром (%1 пікселів); скоротіть його</translation>
    </message>
    <message>
        <source>its text does not fit beside or under its picture even at the smallest legible size (%1 pixels); shorten it</source>
        <translation>його текст не вміщається ні поруч, ні під малюнком навіть найменшим читабельним розміром (%1 пікселів); скоротіть його</translation>
    </message>
    <message>
        <source>this question has no right answer (a line &quot;+ ...&quot;)</source>
        <translation>це питання не має правильної відповіді (рядка &quot;+ ...&quot;)</translation>
    </message>
    <message numerus="yes">
        <source>this question has %n wrong answers; the quiz needs exactly four (lines &quot;- ...&quot;)</source>
        <translation>
            <numerusform>це питання має %n неправильну відповідь; вікторині потрібно рівно чотири (рядки &quot;- ...&quot;)</numerusform>
            <numerusform>це питання має %n неправильні відповіді; вікторині потрібно рівно чотири (рядки &quot;- ...&quot;)</numerusform>
            <numerusform>це питання має %n неправильних відповідей; вікторині потрібно рівно чотири (рядки &quot;- ...&quot;)</numerusform>
        </translation>
    </message>
    <message>
        <source>this line comes before the first question; begin each question with a line &quot;? question text&quot;</source>
        <translation>цей рядок стоїть перед першим питанням; починайте кожне питання рядком &quot;? текст питання&quot;</translation>
    </message>
    <message>
        <source>an empty answer</source>
        <translation>порожня відповідь</translation>
    </message>
    <message>
        <source>a second right answer; a question has exactly one (the right answer of line %1)</source>
        <translation>друга правильна відповідь; питання має рівно одну (правильна відповідь у рядку %1)</translation>
    </message>
    <message>
        <source>&quot;picture:&quot; names no file</source>
        <translation>&quot;picture:&quot; не називає жодного файлу</translation>
    </message>
    <message>
        <source>a second picture; a question has at most one</source>
        <translation>другий малюнок; питання має щонайбільше один</translation>
    </message>
    <message>
        <source>question text among the answers; answers begin with &quot;+&quot; or &quot;-&quot;, a new question with &quot;?&quot;</source>
        <translation>текст питання серед відповідей; відповіді починаються з &quot;+&quot; або &quot;-&quot;, нове питання — з &quot;?&quot;</translation>
    </message>
    <message>
        <source>this question has no text</source>
        <translation>це питання не має тексту</translation>
    </message>
    <message>
        <source>an Aiken question ends with a line &quot;ANSWER: letter&quot; after its options</source>
        <translation>питання у форматі Aiken закінчується рядком &quot;ANSWER: літера&quot; після варіантів</translation>
    </message>
    <message numerus="yes">
        <source>this question has %n options; the quiz needs exactly five (one right, four wrong); add a fifth option, a wrong answer</source>
        <translation>
            <numerusform>це питання має %n варіант; вікторині потрібно рівно п’ять (один правильний, чотири неправильні); додайте п’ятий варіант, неправильну відповідь</numerusform>
            <numerusform>це питання має %n варіанти; вікторині потрібно рівно п’ять (один правильний, чотири неправильні); додайте п’ятий варіант, неправильну відповідь</numerusform>
            <numerusform>це питання має %n варіантів; вікторині потрібно рівно п’ять (один правильний, чотири неправильні); додайте п’ятий варіант, неправильну відповідь</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>this question has %n options; the quiz needs exactly five (one right, four wrong)</source>
        <translation>
            <numerusform>це питання має %n варіант; вікторині потрібно рівно п’ять (один правильний, чотири неправильні)</numerusform>
            <numerusform>це питання має %n варіанти; вікторині потрібно рівно п’ять (один правильний, чотири неправильні)</numerusform>
            <numerusform>це питання має %n варіантів; вікторині потрібно рівно п’ять (один правильний, чотири неправильні)</numerusform>
        </translation>
    </message>
    <message>
        <source>the answer %1 is none of the options&apos; letters</source>
        <translation>відповідь %1 не збігається з жодною літерою варіантів</translation>
    </message>
    <message>
        <source># the picture carries this text already</source>
        <translation># малюнок уже містить цей текст</translation>
    </message>
    <message>
        <source># read from the picture by OCR: check every word</source>
        <translation># розпізнано з малюнка OCR: перевірте кожне слово</translation>
    </message>
    <message>
        <source># no text: write the question here</source>
        <translation># тексту немає: напишіть тут питання</translation>
    </message>
    <message>
        <source>the file is larger than the quiz reads</source>
        <translation>файл більший, ніж вікторина читає</translation>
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
        <translation># Питання цієї вікторини, по одному на кожен малюнок, щоб їх зачитувала програма читання
# з екрана. Рядок [НАЗВА] починає питання: НАЗВА — це назва його малюнка, як у файлі питань
# (Ris/НАЗВА.jpg). Рядки під ним, до наступного [НАЗВА], — це текст питання, як його показує
# малюнок. Виправте їх, збережіть цей файл (як текст UTF-8 — так редактори зберігають
# типово) і збережіть тексти в малюнках командою
#     velmor-quiz describe --apply ЦЕЙ-ФАЙЛ ТЕКА-ВІКТОРИНИ
# Питання без тексту пропускається: його малюнок лишається таким, як був. Рядки, що
# починаються з &quot;#&quot;, як ці, — коментарі; порожні рядки не мають значення.
</translation>
    </message>
    <message>
        <source>OCR is not available in this build</source>
        <translation>OCR у цій збірці недоступне</translation>
    </message>
    <message>
        <source># [%1]: there is no picture Ris/%1.jpg</source>
        <translation># [%1]: немає малюнка Ris/%1.jpg</translation>
    </message>
    <message>
        <source>%1: there is no picture Ris/%2.jpg; it is left out</source>
        <translation>%1: немає малюнка Ris/%2.jpg; його пропущено</translation>
    </message>
    <message>
        <source>there is neither Ris/vopruk.txt nor Ris/voprru.txt in %1</source>
        <translation>у %1 немає ні Ris/vopruk.txt, ні Ris/voprru.txt</translation>
    </message>
    <message>
        <source>%1 exists already and may hold your corrections: remove it, or name another file with --output</source>
        <translation>%1 уже існує й може містити ваші виправлення: видаліть його або вкажіть інший файл через --output</translation>
    </message>
    <message numerus="yes">
        <source>wrote %1: %n questions, %2 with the text their picture carries, %3 read by OCR, %4 without text</source>
        <translation>
            <numerusform>записано %1: %n питання; з них %2 з текстом, який містить малюнок, %3 розпізнано OCR, %4 без тексту</numerusform>
            <numerusform>записано %1: %n питання; з них %2 з текстом, який містить малюнок, %3 розпізнано OCR, %4 без тексту</numerusform>
            <numerusform>записано %1: %n питань; з них %2 з текстом, який містить малюнок, %3 розпізнано OCR, %4 без тексту</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the questions whose pictures carry no text are left for you to write</source>
        <translation>%1: питання, малюнки яких не містять тексту, лишено вам, щоб ви їх написали</translation>
    </message>
    <message>
        <source>Correct the texts, then store them with: velmor-quiz describe --apply %1 %2</source>
        <translation>Виправте тексти, а потім збережіть їх командою: velmor-quiz describe --apply %1 %2</translation>
    </message>
    <message>
        <source>what was written does not read back the same</source>
        <translation>записане не читається назад таким самим</translation>
    </message>
    <message>
        <source>its segments are not as a JPEG picture&apos;s should be</source>
        <translation>його сегменти не такі, якими мають бути в малюнку JPEG</translation>
    </message>
    <message>
        <source>%1 has more than %2 MB; a file of question texts is far smaller</source>
        <translation>%1 має понад %2 МБ; файл із текстами питань набагато менший</translation>
    </message>
    <message>
        <source>the line is not UTF-8 text: save the file as UTF-8 (in Notepad: Save as, Encoding UTF-8)</source>
        <translation>рядок не є текстом UTF-8: збережіть файл як UTF-8 (у Блокноті: Зберегти як, Кодування UTF-8)</translation>
    </message>
    <message>
        <source>text before the first picture name: a question begins with a line [NAME]</source>
        <translation>текст перед першою назвою малюнка: питання починається рядком [НАЗВА]</translation>
    </message>
    <message>
        <source>%1 again: its text is at line %2 already</source>
        <translation>%1 ще раз: його текст уже є в рядку %2</translation>
    </message>
    <message>
        <source>%1 holds a character that no picture name of the quiz can hold (names are Windows-1251 text)</source>
        <translation>%1 містить символ, якого не може бути в жодній назві малюнка вікторини (назви — це текст Windows-1251)</translation>
    </message>
    <message>
        <source>%1: the folder has no picture Ris/%2.jpg; write the name as the question file has it</source>
        <translation>%1: у теці немає малюнка Ris/%2.jpg; напишіть назву так, як вона стоїть у файлі питань</translation>
    </message>
    <message>
        <source>no picture was changed</source>
        <translation>жоден малюнок не змінено</translation>
    </message>
    <message>
        <source>%1: skipped, its text is empty</source>
        <translation>%1: пропущено, його текст порожній</translation>
    </message>
    <message>
        <source>cannot store the text in %1: %2</source>
        <translation>не вдається зберегти текст у %1: %2</translation>
    </message>
    <message>
        <source>%1: stored</source>
        <translation>%1: збережено</translation>
    </message>
    <message>
        <source>%1: unchanged, it carries this text already</source>
        <translation>%1: без змін, він уже містить цей текст</translation>
    </message>
    <message>
        <source>%1 stored, %2 unchanged, %3 skipped, %4 failed</source>
        <translation>збережено: %1, без змін: %2, пропущено: %3, не вдалося: %4</translation>
    </message>
    <message>
        <source>%1 stored, %2 unchanged, %3 skipped</source>
        <translation>збережено: %1, без змін: %2, пропущено: %3</translation>
    </message>
    <message>
        <source>Tesseract has no data for the language &quot;%1&quot; (on Debian: apt install tesseract-ocr-%1)</source>
        <translation>Tesseract не має даних для мови &quot;%1&quot; (у Debian: apt install tesseract-ocr-%1)</translation>
    </message>
    <message>
        <source>Tesseract could not read the picture</source>
        <translation>Tesseract не зміг прочитати малюнок</translation>
    </message>
    <message>
        <source>OCR is not available in this build of velmor-quiz (it was built without Tesseract)</source>
        <translation>OCR недоступне в цій збірці velmor-quiz (її зібрано без Tesseract)</translation>
    </message>
    <message>
        <source>The quiz in %1</source>
        <translation>Вікторина в %1</translation>
    </message>
    <message>
        <source>%1 is %2, not a file: the quiz shows &quot;Текстовий файл не знайдено!&quot;</source>
        <translation>%1 — це %2, а не файл: вікторина показує &quot;Текстовий файл не знайдено!&quot;</translation>
    </message>
    <message>
        <source>%1 is %3, not a file: a pupil who ticks &quot;%2&quot; and presses &quot;Почати&quot; sees &quot;Текстовий файл не знайдено!&quot; on the first answer button</source>
        <translation>%1 — це %3, а не файл: учень, який позначить &quot;%2&quot; і натисне &quot;Почати&quot;, побачить &quot;Текстовий файл не знайдено!&quot; на першій кнопці відповіді</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>тека</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>пристрій</translation>
    </message>
    <message>
        <source>a symbolic link that leads round in a loop</source>
        <translation>символьне посилання, що веде по колу</translation>
    </message>
    <message>
        <source>a symbolic link to something that does not exist</source>
        <translation>символьне посилання на те, чого не існує</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>іменований канал (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>the quiz puts &quot;Графічний файл не знайдено!&quot; on the first answer button, but the answers take the buttons at once, so the pupil sees no message, only the previous question's picture above this question's answers</source>
        <translation>вікторина ставить &quot;Графічний файл не знайдено!&quot; на першу кнопку відповіді, але відповіді одразу займають кнопки, тож учень не бачить жодного повідомлення, лише малюнок попереднього питання над відповідями цього</translation>
    </message>
    <message>
        <source>the quiz puts &quot;Графічний файл не знайдено!&quot; on the first answer button, but the answers take the buttons at once, so the pupil sees no message, only the quiz's title picture above this question's answers</source>
        <translation>вікторина ставить &quot;Графічний файл не знайдено!&quot; на першу кнопку відповіді, але відповіді одразу займають кнопки, тож учень не бачить жодного повідомлення, лише титульний малюнок вікторини над відповідями цього питання</translation>
    </message>
    <message>
        <source>the picture name holds a NUL byte, which no file name can hold: %1</source>
        <translation>назва малюнка містить байт NUL, якого не може бути в назві жодного файлу: %1</translation>
    </message>
    <message numerus="yes">
        <source>the picture name is %n bytes long, longer than any file name can be: %1</source>
        <translation>
            <numerusform>назва малюнка завдовжки %n байт, довша, ніж може бути назва будь-якого файлу: %1</numerusform>
            <numerusform>назва малюнка завдовжки %n байти, довша, ніж може бути назва будь-якого файлу: %1</numerusform>
            <numerusform>назва малюнка завдовжки %n байтів, довша, ніж може бути назва будь-якого файлу: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is %2, not a file: %3</source>
        <translation>%1 — це %2, а не файл: %3</translation>
    </message>
    <message>
        <source>there is no %1: %2</source>
        <translation>немає %1: %2</translation>
    </message>
    <message>
        <source>there is no %1: %2; did you mean %3? The quiz wants exactly %1, a JPEG file</source>
        <translation>немає %1: %2; можливо, ви мали на увазі %3? Вікторині потрібен саме %1, файл JPEG</translation>
    </message>
    <message>
        <source>%1 shows as flat grey all over, without an error: its data holds next to no picture (scans without data, or a size that the data does not fill); make or copy the picture again</source>
        <translation>%1 показується суцільно сірим, без помилки: його дані майже не містять малюнка (проходи без даних або розмір, якого дані не заповнюють); створіть або скопіюйте малюнок ще раз</translation>
    </message>
    <message>
        <source>%1 lies outside the quiz folder, at %2: the quiz shows it, but a copy of the folder (on a stick, on another computer) goes without it; put the picture into Ris</source>
        <translation>%1 лежить поза текою вікторини, у %2: вікторина його показує, але копія теки (на флешці, на іншому комп’ютері) буде без нього; покладіть малюнок у Ris</translation>
    </message>
    <message numerus="yes">
        <source>the answer is %n bytes long, far wider than the %1 pixels that the button shows, so the pupil sees it cut at both ends: %2</source>
        <translation>
            <numerusform>відповідь завдовжки %n байт, значно ширша, ніж показує кнопка (%1 пікс.), тож учень бачить її обрізаною з обох боків: %2</numerusform>
            <numerusform>відповідь завдовжки %n байти, значно ширша, ніж показує кнопка (%1 пікс.), тож учень бачить її обрізаною з обох боків: %2</numerusform>
            <numerusform>відповідь завдовжки %n байтів, значно ширша, ніж показує кнопка (%1 пікс.), тож учень бачить її обрізаною з обох боків: %2</numerusform>
        </translation>
    </message>
</context>
</TS>
