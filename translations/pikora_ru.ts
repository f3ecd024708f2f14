<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Color...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Цвет...</translation>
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
    <name>dialogs::THelpViewer</name>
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
</TS>
