<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>TMakerWindow</name>
    <message>
        <source># A line &quot;? ...&quot; begins a question, &quot;+ ...&quot; is its right answer and &quot;- ...&quot; each of its four wrong ones; &quot;picture: photo.jpg&quot; adds a photo; lines that begin with &quot;#&quot; are comments.</source>
        <translation># Строка «? ...» начинает вопрос, «+ ...» — его правильный ответ, а «- ...» — каждый из четырёх неправильных; «picture: photo.jpg» добавляет фото; строки, начинающиеся с «#», — комментарии.</translation>
    </message>
    <message>
        <source>New questions file</source>
        <translation>Новый файл вопросов</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>Open a questions file</source>
        <translation>Открыть файл вопросов</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Текстовые файлы (*.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Check a quiz folder</source>
        <translation>Проверить папку викторины</translation>
    </message>
    <message>
        <source>Velmor Quiz Maker</source>
        <translation>Составитель викторин Velmor</translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>Не удаётся запустить %1: %2</translation>
    </message>
    <message>
        <source>&amp;New questions file…</source>
        <translation>&amp;Новый файл вопросов…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Открыть…</translation>
    </message>
    <message>
        <source>No questions file open: make a new one, open one, or drop one on this window.</source>
        <translation>Файл вопросов не открыт: создайте новый, откройте имеющийся или перетащите его на это окно.</translation>
    </message>
    <message>
        <source>Questions file</source>
        <translation>Файл вопросов</translation>
    </message>
    <message>
        <source>Language of the quiz</source>
        <translation>Язык викторины</translation>
    </message>
    <message>
        <source>Ukrainian (Uk)</source>
        <translation>Украинский (Uk)</translation>
    </message>
    <message>
        <source>Russian (Ru)</source>
        <translation>Русский (Ru)</translation>
    </message>
    <message>
        <source>Quiz &amp;folder:</source>
        <translation>&amp;Папка викторины:</translation>
    </message>
    <message>
        <source>Quiz folder</source>
        <translation>Папка викторины</translation>
    </message>
    <message>
        <source>&amp;Questions:</source>
        <translation>&amp;Вопросы:</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Вопросы</translation>
    </message>
    <message>
        <source>F&amp;indings:</source>
        <translation>&amp;Замечания:</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Замечания</translation>
    </message>
    <message>
        <source>As the pupil sees it</source>
        <translation>Как это увидит ученик</translation>
    </message>
    <message>
        <source>&amp;Make the quiz</source>
        <translation>&amp;Составить викторину</translation>
    </message>
    <message>
        <source>Progress of the make</source>
        <translation>Ход составления</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Отм&amp;енить</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Играть</translation>
    </message>
    <message>
        <source>&amp;Add to the menu</source>
        <translation>&amp;Добавить в меню</translation>
    </message>
    <message>
        <source>Check a quiz fol&amp;der…</source>
        <translation>Прове&amp;рить папку викторины…</translation>
    </message>
    <message>
        <source>Messages of velmor-quiz</source>
        <translation>Сообщения velmor-quiz</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>No text editor opened %1; open it in yours. This window checks it each time it is saved.</source>
        <translation>Ни один текстовый редактор не открыл %1; откройте его в своём. Это окно проверяет файл каждый раз, когда его сохраняют.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>(no text)</source>
        <translation>(без текста)</translation>
    </message>
    <message>
        <source>error</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>предупреждение</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>строка %1, позиция %2</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>строка %1</translation>
    </message>
    <message>
        <source>the whole file</source>
        <translation>весь файл</translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <translation>%1: %2: %3</translation>
    </message>
    <message>
        <source>Cannot check %1: %2</source>
        <translation>Не удаётся проверить %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s) to mend before the quiz can be made</source>
        <translation>
            <numerusform>%n ошибка, которую нужно исправить, прежде чем составлять викторину</numerusform>
            <numerusform>%n ошибки, которые нужно исправить, прежде чем составлять викторину</numerusform>
            <numerusform>%n ошибок, которые нужно исправить, прежде чем составлять викторину</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n warning(s)</source>
        <translation>
            <numerusform>; %n предупреждение</numerusform>
            <numerusform>; %n предупреждения</numerusform>
            <numerusform>; %n предупреждений</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s), no errors</source>
        <translation>
            <numerusform>%n вопрос, ошибок нет</numerusform>
            <numerusform>%n вопроса, ошибок нет</numerusform>
            <numerusform>%n вопросов, ошибок нет</numerusform>
        </translation>
    </message>
    <message>
        <source>: ready to make</source>
        <translation> — можно составлять</translation>
    </message>
    <message>
        <source>Making the quiz and its menu entry…</source>
        <translation>Составляю викторину и её пункт меню…</translation>
    </message>
    <message>
        <source>Making the quiz…</source>
        <translation>Составляю викторину…</translation>
    </message>
    <message>
        <source>Cancelled: the quiz in %1 is as it was.</source>
        <translation>Отменено: викторина в %1 осталась такой, как была.</translation>
    </message>
    <message>
        <source>The quiz is made in %1.</source>
        <translation>Викторина составлена в %1.</translation>
    </message>
    <message>
        <source>The quiz was not made: mend the errors above; the quiz in %1 is as it was.</source>
        <translation>Викторина не составлена: исправьте ошибки, приведённые выше; викторина в %1 осталась такой, как была.</translation>
    </message>
    <message>
        <source>The quiz could not be made; the messages above say why.</source>
        <translation>Не удалось составить викторину; почему — сказано в сообщениях выше.</translation>
    </message>
    <message>
        <source>Cannot start %1.</source>
        <translation>Не удаётся запустить %1.</translation>
    </message>
    <message>
        <source>%1: no errors.</source>
        <translation>%1: ошибок нет.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n error(s).</source>
        <translation>
            <numerusform>%1: %n ошибка.</numerusform>
            <numerusform>%1: %n ошибки.</numerusform>
            <numerusform>%1: %n ошибок.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TQuestionPreview</name>
    <message>
        <source>Preview of the question</source>
        <translation>Предварительный просмотр вопроса</translation>
    </message>
    <message>
        <source>Picture of the question</source>
        <translation>Рисунок вопроса</translation>
    </message>
    <message>
        <source>The quiz shows the five answers in random order; the right one is first here.</source>
        <translation>Викторина показывает пять ответов в случайном порядке; здесь первым стоит правильный.</translation>
    </message>
    <message>
        <source>No question selected</source>
        <translation>Вопрос не выбран</translation>
    </message>
</context>
</TS>
