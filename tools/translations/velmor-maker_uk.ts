<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>TMakerWindow</name>
    <message>
        <source># A line &quot;? ...&quot; begins a question, &quot;+ ...&quot; is its right answer and &quot;- ...&quot; each of its four wrong ones; &quot;picture: photo.jpg&quot; adds a photo; lines that begin with &quot;#&quot; are comments.</source>
        <translation># Рядок «? ...» починає питання, «+ ...» — його правильна відповідь, а «- ...» — кожна з чотирьох неправильних; «picture: photo.jpg» додає фото; рядки, що починаються з «#», — коментарі.</translation>
    </message>
    <message>
        <source>New questions file</source>
        <translation>Новий файл питань</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстові файли (*.txt)</translation>
    </message>
    <message>
        <source>Open a questions file</source>
        <translation>Відкрити файл питань</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Текстові файли (*.txt);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Check a quiz folder</source>
        <translation>Перевірити теку вікторини</translation>
    </message>
    <message>
        <source>Velmor Quiz Maker</source>
        <translation>Укладач вікторин Velmor</translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>Не вдається запустити %1: %2</translation>
    </message>
    <message>
        <source>&amp;New questions file…</source>
        <translation>&amp;Новий файл питань…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Відкрити…</translation>
    </message>
    <message>
        <source>No questions file open: make a new one, open one, or drop one on this window.</source>
        <translation>Файл питань не відкрито: створіть новий, відкрийте наявний або перетягніть його на це вікно.</translation>
    </message>
    <message>
        <source>Questions file</source>
        <translation>Файл питань</translation>
    </message>
    <message>
        <source>Language of the quiz</source>
        <translation>Мова вікторини</translation>
    </message>
    <message>
        <source>Ukrainian (Uk)</source>
        <translation>Українська (Uk)</translation>
    </message>
    <message>
        <source>Russian (Ru)</source>
        <translation>Російська (Ru)</translation>
    </message>
    <message>
        <source>Quiz &amp;folder:</source>
        <translation>&amp;Тека вікторини:</translation>
    </message>
    <message>
        <source>Quiz folder</source>
        <translation>Тека вікторини</translation>
    </message>
    <message>
        <source>&amp;Questions:</source>
        <translation>&amp;Питання:</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Питання</translation>
    </message>
    <message>
        <source>F&amp;indings:</source>
        <translation>&amp;Зауваження:</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Зауваження</translation>
    </message>
    <message>
        <source>As the pupil sees it</source>
        <translation>Як це побачить учень</translation>
    </message>
    <message>
        <source>&amp;Make the quiz</source>
        <translation>&amp;Скласти вікторину</translation>
    </message>
    <message>
        <source>Progress of the make</source>
        <translation>Перебіг складання</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Скас&amp;увати</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Грати</translation>
    </message>
    <message>
        <source>&amp;Add to the menu</source>
        <translation>&amp;Додати до меню</translation>
    </message>
    <message>
        <source>Check a quiz fol&amp;der…</source>
        <translation>Перевірити т&amp;еку вікторини…</translation>
    </message>
    <message>
        <source>Messages of velmor-quiz</source>
        <translation>Повідомлення velmor-quiz</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не вдається записати %1: %2</translation>
    </message>
    <message>
        <source>No text editor opened %1; open it in yours. This window checks it each time it is saved.</source>
        <translation>Жоден текстовий редактор не відкрив %1; відкрийте його у своєму. Це вікно перевіряє файл щоразу, коли його збережено.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>(no text)</source>
        <translation>(без тексту)</translation>
    </message>
    <message>
        <source>error</source>
        <translation>помилка</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>попередження</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>рядок %1, позиція %2</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>рядок %1</translation>
    </message>
    <message>
        <source>the whole file</source>
        <translation>увесь файл</translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <translation>%1: %2: %3</translation>
    </message>
    <message>
        <source>Cannot check %1: %2</source>
        <translation>Не вдається перевірити %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s) to mend before the quiz can be made</source>
        <translation>
            <numerusform>%n помилка, яку треба виправити, перш ніж складати вікторину</numerusform>
            <numerusform>%n помилки, які треба виправити, перш ніж складати вікторину</numerusform>
            <numerusform>%n помилок, які треба виправити, перш ніж складати вікторину</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n warning(s)</source>
        <translation>
            <numerusform>; %n попередження</numerusform>
            <numerusform>; %n попередження</numerusform>
            <numerusform>; %n попереджень</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s), no errors</source>
        <translation>
            <numerusform>%n питання, помилок немає</numerusform>
            <numerusform>%n питання, помилок немає</numerusform>
            <numerusform>%n питань, помилок немає</numerusform>
        </translation>
    </message>
    <message>
        <source>: ready to make</source>
        <translation> — можна складати</translation>
    </message>
    <message>
        <source>Making the quiz and its menu entry…</source>
        <translation>Складаю вікторину та її пункт меню…</translation>
    </message>
    <message>
        <source>Making the quiz…</source>
        <translation>Складаю вікторину…</translation>
    </message>
    <message>
        <source>Cancelled: the quiz in %1 is as it was.</source>
        <translation>Скасовано: вікторина в %1 лишилася такою, як була.</translation>
    </message>
    <message>
        <source>The quiz is made in %1.</source>
        <translation>Вікторину складено в %1.</translation>
    </message>
    <message>
        <source>The quiz was not made: mend the errors above; the quiz in %1 is as it was.</source>
        <translation>Вікторину не складено: виправте помилки, наведені вище; вікторина в %1 лишилася такою, як була.</translation>
    </message>
    <message>
        <source>The quiz could not be made; the messages above say why.</source>
        <translation>Не вдалося скласти вікторину; чому — сказано в повідомленнях вище.</translation>
    </message>
    <message>
        <source>Cannot start %1.</source>
        <translation>Не вдається запустити %1.</translation>
    </message>
    <message>
        <source>%1: no errors.</source>
        <translation>%1: помилок немає.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n error(s).</source>
        <translation>
            <numerusform>%1: %n помилка.</numerusform>
            <numerusform>%1: %n помилки.</numerusform>
            <numerusform>%1: %n помилок.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TQuestionPreview</name>
    <message>
        <source>Preview of the question</source>
        <translation>Попередній перегляд питання</translation>
    </message>
    <message>
        <source>Picture of the question</source>
        <translation>Малюнок питання</translation>
    </message>
    <message>
        <source>The quiz shows the five answers in random order; the right one is first here.</source>
        <translation>Вікторина показує п’ять відповідей у випадковому порядку; тут першою стоїть правильна.</translation>
    </message>
    <message>
        <source>No question selected</source>
        <translation>Питання не вибрано</translation>
    </message>
</context>
</TS>
