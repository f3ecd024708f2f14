<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Pikora, a picture puzzle game. FILE may be a BMP, JPEG, PNG, GIF, WebP or TIFF
picture, opened as Open image opens it, or a saved game (.pkr), loaded as Load
game loads it.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pikora, игра-головоломка из картинок. FILE может быть изображением BMP, JPEG,
PNG, GIF, WebP или TIFF, которое открывается как через «Открыть изображение»,
или сохранённой игрой (.pkr), которая загружается как через «Загрузить игру».</translation>
    </message>
    <message>
        <source>A picture or a saved game to start with.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Изображение или сохранённая игра, с которой начать.</translation>
    </message>
    <message>
        <source>Only one FILE can be given.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Можно указать только один FILE.</translation>
    </message>
    <message>
        <source>Try &apos;pikora --help&apos; for more information.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Подробнее: «pikora --help».</translation>
    </message>
    <message>
        <source>no display found (set DISPLAY or WAYLAND_DISPLAY to play)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>экран не найден (чтобы играть, задайте DISPLAY или WAYLAND_DISPLAY)</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>&amp;Game</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;Pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Фрагменты</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Тип</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Панель &amp;инструментов</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Scramble</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Перемешать</translation>
    </message>
    <message>
        <source>Scramble the puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Перемешать головоломку</translation>
    </message>
    <message>
        <source>&amp;Unscramble</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Упорядочить</translation>
    </message>
    <message>
        <source>Unscramble the puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Вернуть головоломку в собранный вид</translation>
    </message>
    <message>
        <source>Un&amp;do</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Take back the last move</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Отменить последний ход</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Вернуть</translation>
    </message>
    <message>
        <source>Make the move taken back again</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Повторить отменённый ход</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>По&amp;дсказка</translation>
    </message>
    <message>
        <source>Show which piece to move next</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Показать, какой фрагмент двигать следующим</translation>
    </message>
    <message>
        <source>Sol&amp;ve</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Решить</translation>
    </message>
    <message>
        <source>Let Pikora solve the puzzle; any key or click stops it</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pikora соберёт головоломку сам; любая клавиша или щелчок остановят его</translation>
    </message>
    <message>
        <source>&amp;Open image...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Открыть &amp;изображение...</translation>
    </message>
    <message>
        <source>&amp;Paste from clipboard</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Вст&amp;авить из буфера обмена</translation>
    </message>
    <message>
        <source>Paste an image from clipboard</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Вставить изображение из буфера обмена</translation>
    </message>
    <message>
        <source>&amp;Load game...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Загрузить игру...</translation>
    </message>
    <message>
        <source>Load a saved game from hard disk</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Загрузить сохранённую игру с диска</translation>
    </message>
    <message>
        <source>S&amp;ave game...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Сохранить игру...</translation>
    </message>
    <message>
        <source>Save the current game</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Сохранить текущую игру</translation>
    </message>
    <message>
        <source>&amp;Best times...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Лучшее время...</translation>
    </message>
    <message>
        <source>Display Best Times dialog box</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Показать окно лучшего времени</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Exit from this program</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Выйти из программы</translation>
    </message>
    <message>
        <source>&amp;3 x 3 (9 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;3 x 3 (9 фрагментов)</translation>
    </message>
    <message>
        <source>&amp;4 x 4 (16 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;4 x 4 (16 фрагментов)</translation>
    </message>
    <message>
        <source>&amp;5 x 5 (25 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;5 x 5 (25 фрагментов)</translation>
    </message>
    <message>
        <source>&amp;6 x 6 (36 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;6 x 6 (36 фрагментов)</translation>
    </message>
    <message>
        <source>&amp;7 x 7 (49 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;7 x 7 (49 фрагментов)</translation>
    </message>
    <message>
        <source>&amp;8 x 8 (64 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;8 x 8 (64 фрагмента)</translation>
    </message>
    <message>
        <source>&amp;9 x 9 (81 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;9 x 9 (81 фрагмент)</translation>
    </message>
    <message>
        <source>&amp;10 x 10 (100 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;10 x 10 (100 фрагментов)</translation>
    </message>
    <message>
        <source>&amp;A  11 x 11 (121 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;A  11 x 11 (121 фрагмент)</translation>
    </message>
    <message>
        <source>&amp;B  12 x 12 (144 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;B  12 x 12 (144 фрагмента)</translation>
    </message>
    <message>
        <source>&amp;C  13 x 13 (169 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;C  13 x 13 (169 фрагментов)</translation>
    </message>
    <message>
        <source>&amp;D  14 x 14 (196 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;D  14 x 14 (196 фрагментов)</translation>
    </message>
    <message>
        <source>&amp;E  15 x 15 (225 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;E  15 x 15 (225 фрагментов)</translation>
    </message>
    <message>
        <source>Create a puzzle with %1 pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Создать головоломку, число фрагментов: %1</translation>
    </message>
    <message>
        <source>Custom &amp;pieces...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Своё число фрагментов...</translation>
    </message>
    <message>
        <source>Change the number of pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Изменить число фрагментов</translation>
    </message>
    <message>
        <source>Set empty &amp;space...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Пустая клетка...</translation>
    </message>
    <message>
        <source>Set the position of the empty space</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Задать положение пустой клетки</translation>
    </message>
    <message>
        <source>&amp;Sliding puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Пятнашки</translation>
    </message>
    <message>
        <source>Play with sliding puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Играть в пятнашки</translation>
    </message>
    <message>
        <source>&amp;Jigsaw puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Па&amp;зл</translation>
    </message>
    <message>
        <source>Play with jigsaw puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Играть в пазл</translation>
    </message>
    <message>
        <source>&amp;Alphabet puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Буквенная головоломка</translation>
    </message>
    <message>
        <source>Play with alphabet puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Играть в буквенную головоломку</translation>
    </message>
    <message>
        <source>&amp;Numeric puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Числовая головоломка</translation>
    </message>
    <message>
        <source>Play with numeric puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Играть в числовую головоломку</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Обычный размер</translation>
    </message>
    <message>
        <source>Resize the image to normal size</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Показать изображение в обычном размере</translation>
    </message>
    <message>
        <source>&amp;Fit in window</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;По размеру окна</translation>
    </message>
    <message>
        <source>Resize the image so that it fits in the window</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Подогнать изображение под размер окна</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>Zoom out the image</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Уменьшить изображение</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>У&amp;величить</translation>
    </message>
    <message>
        <source>Zoom in the image</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Увеличить изображение</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Слева</translation>
    </message>
    <message>
        <source>Toolbar is displayed at the left of the window</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Панель инструментов располагается у левого края окна</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>С&amp;верху</translation>
    </message>
    <message>
        <source>Toolbar is displayed at the top of the window</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Панель инструментов располагается у верхнего края окна</translation>
    </message>
    <message>
        <source>&amp;Floating</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Плавающая</translation>
    </message>
    <message>
        <source>Toolbar is displayed in a floating window</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Панель инструментов располагается в отдельном плавающем окне</translation>
    </message>
    <message>
        <source>&amp;Status bar</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Строка состояния</translation>
    </message>
    <message>
        <source>Show or hide status bar</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Показать или скрыть строку состояния</translation>
    </message>
    <message>
        <source>Show f&amp;alse pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Показать &amp;неверные фрагменты</translation>
    </message>
    <message>
        <source>Mark or unmark the misplaced pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Отмечать или не отмечать фрагменты не на своём месте</translation>
    </message>
    <message>
        <source>Show &amp;thumbnail</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Показать &amp;миниатюру</translation>
    </message>
    <message>
        <source>Show or hide a window showing the whole image</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Показать или скрыть окно со всем изображением</translation>
    </message>
    <message>
        <source>Set &amp;font...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Шрифт...</translation>
    </message>
    <message>
        <source>Set the font of alphabet or numeric puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Задать шрифт буквенной или числовой головоломки</translation>
    </message>
    <message>
        <source>Set &amp;pieces color...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Цвет фрагментов...</translation>
    </message>
    <message>
        <source>Set the color of pieces of alphabet or numeric puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Задать цвет фрагментов буквенной или числовой головоломки</translation>
    </message>
    <message>
        <source>Set &amp;background color...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Цвет &amp;фона...</translation>
    </message>
    <message>
        <source>Set the color of client window</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Задать цвет фона окна</translation>
    </message>
    <message>
        <source>Add &amp;3D effect</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Эффект &amp;3D</translation>
    </message>
    <message>
        <source>Add or remove 3 dimension effect on each piece</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Включить или выключить объёмный вид фрагментов</translation>
    </message>
    <message>
        <source>Show &amp;grid</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Показать &amp;сетку</translation>
    </message>
    <message>
        <source>Show or hide the grid</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Показать или скрыть сетку</translation>
    </message>
    <message>
        <source>&amp;Sound on</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Звук включён</translation>
    </message>
    <message>
        <source>Turn on or turn off the sound effect</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Включить или выключить звуковые эффекты</translation>
    </message>
    <message>
        <source>&amp;Help contents</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Содержание справки</translation>
    </message>
    <message>
        <source>Display the contents of the help file</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Показать содержание справки</translation>
    </message>
    <message>
        <source>&amp;Pikora Web site</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Веб-сайт Pikora</translation>
    </message>
    <message>
        <source>Visit Pikora Web site</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Открыть веб-сайт Pikora</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>Display some information about this program</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Показать сведения о программе</translation>
    </message>
    <message>
        <source>Pause &amp;game</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Приос&amp;тановить</translation>
    </message>
    <message>
        <source>Pause the game</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Приостановить игру</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Статисти&amp;ка...</translation>
    </message>
    <message>
        <source>Show the statistics of the games played</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Показать статистику сыгранных игр</translation>
    </message>
    <message>
        <source>Hide the &amp;clock</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Скрыть &amp;таймер</translation>
    </message>
    <message>
        <source>Hide the Timer bar&apos;s clock; it still runs</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Скрыть часы на панели «Таймер»; отсчёт времени продолжается</translation>
    </message>
    <message>
        <source>Let the pieces glide into place</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Плавно перемещать фрагменты на место</translation>
    </message>
    <message>
        <source>Animate &amp;moves</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Анимация &amp;ходов</translation>
    </message>
    <message>
        <source>Open a BMP, JPEG, PNG, GIF, WebP or TIFF picture</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Открыть изображение BMP, JPEG, PNG, GIF, WebP или TIFF</translation>
    </message>
</context>
<context>
    <name>Migration</name>
    <message>
        <source>The new version of Pikora uses a timer to track the high scores, instead of number of moves. Your current high scores now will be deleted.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Новая версия Pikora учитывает рекорды по времени, а не по числу ходов. Ваши текущие рекорды сейчас будут удалены.</translation>
    </message>
    <message>
        <source>Pikora found the high scores lists of the previous version of Pikora. Do you want to use them in this new version?</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pikora нашла таблицы рекордов предыдущей версии Pikora. Использовать их в новой версии?</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>JPEG Library Error</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Ошибка библиотеки JPEG</translation>
    </message>
    <message>
        <source>Unable to open %1.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Не удалось открыть %1.</translation>
    </message>
    <message>
        <source>This program does NOT support compressed BMP file.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Эта программа НЕ поддерживает сжатые файлы BMP.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Color...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Цвет...</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>Unable to save the game.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Не удалось сохранить игру.</translation>
    </message>
    <message>
        <source>Unable to write to the file.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Не удалось записать файл.</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Не удалось прочитать файл.</translation>
    </message>
    <message>
        <source>This is not a Pikora file.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Это не файл Pikora.</translation>
    </message>
    <message>
        <source>This file may be corrupted.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Возможно, файл повреждён.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>The statistics file is damaged and has been set aside as &quot;%1&quot;.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Файл статистики повреждён и отложен под именем «%1».</translation>
    </message>
    <message>
        <source>The statistics file is damaged and could not be set aside. It is left as it is, and the statistics of this run will not be saved.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Файл статистики повреждён, и его не удалось отложить. Он оставлен как есть, и статистика этого сеанса не будет сохранена.</translation>
    </message>
    <message>
        <source>Unable to save the statistics.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Не удалось сохранить статистику.</translation>
    </message>
</context>
<context>
    <name>TSevenGadget</name>
    <message>
        <source>Elapsed time %1</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Прошедшее время %1</translation>
    </message>
</context>
<context>
    <name>app::FrameBars</name>
    <message>
        <source>Puzzle pieces: %1 x %2</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Фрагменты: %1 x %2</translation>
    </message>
    <message>
        <source>Incorrect pieces: %1</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Неверные фрагменты: %1</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Ходы: %1</translation>
    </message>
    <message>
        <source>Pikora</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pikora</translation>
    </message>
    <message>
        <source>Timer</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Таймер</translation>
    </message>
</context>
<context>
    <name>app::Game</name>
    <message>
        <source>Unable to copy image from clipboard.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Не удалось скопировать изображение из буфера обмена.</translation>
    </message>
</context>
<context>
    <name>app::HelpMenu</name>
    <message>
        <source>Unable to open %1.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Не удалось открыть %1.</translation>
    </message>
</context>
<context>
    <name>app::PausePanel</name>
    <message>
        <source>The game is paused. Press P or click to go on.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Игра приостановлена. Нажмите P или щёлкните, чтобы продолжить.</translation>
    </message>
</context>
<context>
    <name>app::TMyWindow</name>
    <message>
        <source>The folder %1 cannot be written: nothing will be kept this time.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Невозможно записать в папку %1: на этот раз ничего не будет сохранено.</translation>
    </message>
    <message>
        <source>The game in progress cannot be kept. Exit anyway?</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Текущую игру невозможно сохранить. Всё равно выйти?</translation>
    </message>
    <message>
        <source>The puzzle is solved.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Головоломка собрана.</translation>
    </message>
    <message>
        <source>No best time is kept for a game played with Hint.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Для игры с подсказкой лучшее время не сохраняется.</translation>
    </message>
    <message>
        <source>Do you really want to exit Pikora?</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Вы действительно хотите выйти из Pikora?</translation>
    </message>
    <message>
        <source>These pieces cannot be put in order from where they are.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Эти фрагменты невозможно упорядочить из их нынешнего положения.</translation>
    </message>
    <message>
        <source>Congratulations. You solved the puzzle in </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Поздравляем! Вы собрали головоломку за </translation>
    </message>
    <message>
        <source>%2d hour </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%2d ч </translation>
    </message>
    <message>
        <source>%2d hours </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%2d ч </translation>
    </message>
    <message>
        <source>%2d minute </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%2d мин </translation>
    </message>
    <message>
        <source>%2d minutes </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%2d мин </translation>
    </message>
    <message>
        <source>%2d second.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%2d с.</translation>
    </message>
    <message>
        <source>%2d seconds.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%2d с.</translation>
    </message>
    <message>
        <source> You have the best times. Please enter your name:</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation> У вас одно из лучших времён. Введите своё имя:</translation>
    </message>
    <message>
        <source>Unable to save the best time.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Не удалось сохранить лучшее время.</translation>
    </message>
    <message>
        <source>Pikora files (*.PKR)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Файлы Pikora (*.PKR)</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Загрузить игру</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Сохранить игру</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Открыть изображение</translation>
    </message>
    <message>
        <source>Unable to save the settings.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Не удалось сохранить настройки.</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Миниатюра</translation>
    </message>
</context>
<context>
    <name>dialogs::HelpViewer</name>
    <message>
        <source>Back</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Pikora Help</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Справка Pikora</translation>
    </message>
    <message>
        <source>Contents</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>The help file could not be opened.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Не удалось открыть файл справки.</translation>
    </message>
</context>
<context>
    <name>dialogs::TAboutDialog</name>
    <message>
        <source>About</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Thank you</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Спасибо</translation>
    </message>
    <message>
        <source>Pikora for </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pikora для </translation>
    </message>
    <message>
        <source>This software is based in part on the work of the Independent JPEG Group.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Эта программа частично основана на работе Independent JPEG Group.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Версия %1</translation>
    </message>
</context>
<context>
    <name>dialogs::TEmptyDialog</name>
    <message>
        <source>Set Empty Space</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Пустая клетка</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Row:</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Ряд:</translation>
    </message>
    <message>
        <source>Column:</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Столбец:</translation>
    </message>
    <message>
        <source> Preview </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation> Просмотр </translation>
    </message>
    <message>
        <source>Position of Empty Space</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Положение пустой клетки</translation>
    </message>
    <message>
        <source>Number of Pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Число фрагментов</translation>
    </message>
</context>
<context>
    <name>pictures::TCustomOpenDialog</name>
    <message>
        <source>All supported file</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Все поддерживаемые файлы</translation>
    </message>
    <message>
        <source>JPEG file</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Файл JPEG</translation>
    </message>
    <message>
        <source>Bitmap file</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Точечный рисунок</translation>
    </message>
    <message>
        <source>PNG, GIF, WebP and TIFF file</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Файл PNG, GIF, WebP и TIFF</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Просмотр изображения</translation>
    </message>
</context>
<context>
    <name>scores::StatisticsDialog</name>
    <message>
        <source>Picture</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Type</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Size</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Started</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Начато</translation>
    </message>
    <message>
        <source>Finished</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Without help</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Без помощи</translation>
    </message>
    <message>
        <source>Best time</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Лучшее время</translation>
    </message>
    <message>
        <source>Average time</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Среднее время</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Меньше всего ходов</translation>
    </message>
    <message>
        <source>Average moves</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Ходов в среднем</translation>
    </message>
    <message>
        <source>Last played</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Последняя игра</translation>
    </message>
    <message>
        <source>Total</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Итого</translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Буквы</translation>
    </message>
    <message>
        <source>Numeric</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Цифры</translation>
    </message>
    <message>
        <source>Sliding</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Пятнашки</translation>
    </message>
    <message>
        <source>Jigsaw</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Пазл</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>&amp;Reset statistics</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Сбросить статистику</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Do you really want to reset the statistics?</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Вы действительно хотите сбросить статистику?</translation>
    </message>
</context>
<context>
    <name>scores::TBestDialog</name>
    <message>
        <source>Best Times</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Лучшее время</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Reset scores</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Сбросить</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Фрагменты</translation>
    </message>
    <message>
        <source>Name</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Time</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Время</translation>
    </message>
    <message>
        <source>Do you really want to reset this high scores list?</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Вы действительно хотите очистить эту таблицу рекордов?</translation>
    </message>
    <message>
        <source>File name: </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Имя файла: </translation>
    </message>
    <message>
        <source>Best Times - Sliding Puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Лучшее время - Пятнашки</translation>
    </message>
    <message>
        <source>Best Times - Jigsaw Puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Лучшее время - Пазл</translation>
    </message>
    <message>
        <source>(%1 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>(фрагментов: %1)</translation>
    </message>
</context>
<context>
    <name>view::TPuzzle</name>
    <message>
        <source>Puzzle board, %1 x %2</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Игровое поле, %1 x %2</translation>
    </message>
    <message>
        <source>No game in progress.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Игра не идёт.</translation>
    </message>
    <message>
        <source>Game in progress, incorrect pieces: %1.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Идёт игра, неверных фрагментов: %1.</translation>
    </message>
    <message>
        <source>Empty space at row %1, column %2.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Пустая клетка: строка %1, столбец %2.</translation>
    </message>
    <message>
        <source>Cursor at row %1, column %2.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Курсор: строка %1, столбец %2.</translation>
    </message>
    <message>
        <source>Select Game | Scramble or press &lt;F2&gt; to start a new game.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Выберите Игра | Перемешать или нажмите &lt;F2&gt;, чтобы начать новую игру.</translation>
    </message>
</context>
</TS>
