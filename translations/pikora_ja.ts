<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Pikora, a picture puzzle game. FILE may be a BMP, JPEG, PNG, GIF, WebP or TIFF
picture, opened as Open image opens it, or a saved game (.pkr), loaded as Load
game loads it.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pikora は画像パズルゲームです。FILE には BMP、JPEG、PNG、GIF、WebP、TIFF
画像 (「画像を開く」と同じように開きます) か、保存したゲーム (.pkr、
「ゲームを読み込む」と同じように読み込みます) を指定できます。</translation>
    </message>
    <message>
        <source>A picture or a saved game to start with.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>最初に開く画像または保存したゲーム。</translation>
    </message>
    <message>
        <source>Only one FILE can be given.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>FILE は 1 つしか指定できません。</translation>
    </message>
    <message>
        <source>Try &apos;pikora --help&apos; for more information.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>詳しくは「pikora --help」を実行してください。</translation>
    </message>
    <message>
        <source>no display found (set DISPLAY or WAYLAND_DISPLAY to play)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ディスプレイが見つかりません (遊ぶには DISPLAY か WAYLAND_DISPLAY を設定してください)</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>&amp;Game</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ピース(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>種類(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ツールバー(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Scramble</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>シャッフル(&amp;S)</translation>
    </message>
    <message>
        <source>Scramble the puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>パズルをシャッフルします</translation>
    </message>
    <message>
        <source>&amp;Unscramble</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>完成状態に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>Unscramble the puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>パズルを完成した状態に戻します</translation>
    </message>
    <message>
        <source>Un&amp;do</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>元に戻す(&amp;D)</translation>
    </message>
    <message>
        <source>Take back the last move</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>最後の手を取り消します</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Make the move taken back again</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>取り消した手をやり直します</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ヒント(&amp;H)</translation>
    </message>
    <message>
        <source>Show which piece to move next</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>次に動かすピースを示します</translation>
    </message>
    <message>
        <source>Sol&amp;ve</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>自動で解く(&amp;V)</translation>
    </message>
    <message>
        <source>Let Pikora solve the puzzle; any key or click stops it</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pikora がパズルを解きます。キーを押すかクリックすると止まります</translation>
    </message>
    <message>
        <source>&amp;Open image...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>画像を開く(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Paste from clipboard</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>クリップボードから貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Paste an image from clipboard</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>クリップボードから画像を貼り付けます</translation>
    </message>
    <message>
        <source>&amp;Load game...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ゲームを読み込む(&amp;L)...</translation>
    </message>
    <message>
        <source>Load a saved game from hard disk</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>保存したゲームをディスクから読み込みます</translation>
    </message>
    <message>
        <source>S&amp;ave game...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ゲームを保存(&amp;A)...</translation>
    </message>
    <message>
        <source>Save the current game</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>現在のゲームを保存します</translation>
    </message>
    <message>
        <source>&amp;Best times...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ベストタイム(&amp;B)...</translation>
    </message>
    <message>
        <source>Display Best Times dialog box</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ベストタイムのダイアログを表示します</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>終了(&amp;E)</translation>
    </message>
    <message>
        <source>Exit from this program</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>このプログラムを終了します</translation>
    </message>
    <message>
        <source>&amp;3 x 3 (9 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;3 x 3 (9 ピース)</translation>
    </message>
    <message>
        <source>&amp;4 x 4 (16 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;4 x 4 (16 ピース)</translation>
    </message>
    <message>
        <source>&amp;5 x 5 (25 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;5 x 5 (25 ピース)</translation>
    </message>
    <message>
        <source>&amp;6 x 6 (36 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;6 x 6 (36 ピース)</translation>
    </message>
    <message>
        <source>&amp;7 x 7 (49 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;7 x 7 (49 ピース)</translation>
    </message>
    <message>
        <source>&amp;8 x 8 (64 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;8 x 8 (64 ピース)</translation>
    </message>
    <message>
        <source>&amp;9 x 9 (81 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;9 x 9 (81 ピース)</translation>
    </message>
    <message>
        <source>&amp;10 x 10 (100 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;10 x 10 (100 ピース)</translation>
    </message>
    <message>
        <source>&amp;A  11 x 11 (121 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;A  11 x 11 (121 ピース)</translation>
    </message>
    <message>
        <source>&amp;B  12 x 12 (144 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;B  12 x 12 (144 ピース)</translation>
    </message>
    <message>
        <source>&amp;C  13 x 13 (169 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;C  13 x 13 (169 ピース)</translation>
    </message>
    <message>
        <source>&amp;D  14 x 14 (196 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;D  14 x 14 (196 ピース)</translation>
    </message>
    <message>
        <source>&amp;E  15 x 15 (225 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;E  15 x 15 (225 ピース)</translation>
    </message>
    <message>
        <source>Create a puzzle with %1 pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%1 ピースのパズルを作成します</translation>
    </message>
    <message>
        <source>Custom &amp;pieces...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ピース数を指定(&amp;P)...</translation>
    </message>
    <message>
        <source>Change the number of pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ピースの数を変更します</translation>
    </message>
    <message>
        <source>Set empty &amp;space...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>空きマスの位置(&amp;S)...</translation>
    </message>
    <message>
        <source>Set the position of the empty space</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>空きマスの位置を設定します</translation>
    </message>
    <message>
        <source>&amp;Sliding puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>スライドパズル(&amp;S)</translation>
    </message>
    <message>
        <source>Play with sliding puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>スライドパズルで遊びます</translation>
    </message>
    <message>
        <source>&amp;Jigsaw puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ジグソーパズル(&amp;J)</translation>
    </message>
    <message>
        <source>Play with jigsaw puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ジグソーパズルで遊びます</translation>
    </message>
    <message>
        <source>&amp;Alphabet puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>アルファベットパズル(&amp;A)</translation>
    </message>
    <message>
        <source>Play with alphabet puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>アルファベットパズルで遊びます</translation>
    </message>
    <message>
        <source>&amp;Numeric puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>数字パズル(&amp;N)</translation>
    </message>
    <message>
        <source>Play with numeric puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>数字パズルで遊びます</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>標準サイズ(&amp;N)</translation>
    </message>
    <message>
        <source>Resize the image to normal size</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>画像を標準のサイズに戻します</translation>
    </message>
    <message>
        <source>&amp;Fit in window</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ウィンドウに合わせる(&amp;F)</translation>
    </message>
    <message>
        <source>Resize the image so that it fits in the window</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>画像をウィンドウに収まるサイズにします</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <source>Zoom out the image</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>画像を縮小します</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>拡大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom in the image</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>画像を拡大します</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>左(&amp;L)</translation>
    </message>
    <message>
        <source>Toolbar is displayed at the left of the window</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ツールバーをウィンドウの左に表示します</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>上(&amp;T)</translation>
    </message>
    <message>
        <source>Toolbar is displayed at the top of the window</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ツールバーをウィンドウの上に表示します</translation>
    </message>
    <message>
        <source>&amp;Floating</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>フローティング(&amp;F)</translation>
    </message>
    <message>
        <source>Toolbar is displayed in a floating window</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ツールバーをフローティングウィンドウに表示します</translation>
    </message>
    <message>
        <source>&amp;Status bar</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ステータスバー(&amp;S)</translation>
    </message>
    <message>
        <source>Show or hide status bar</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ステータスバーの表示と非表示を切り替えます</translation>
    </message>
    <message>
        <source>Show f&amp;alse pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>間違ったピースを表示(&amp;A)</translation>
    </message>
    <message>
        <source>Mark or unmark the misplaced pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>間違った位置のピースに印を付けるかどうかを切り替えます</translation>
    </message>
    <message>
        <source>Show &amp;thumbnail</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>縮小画像を表示(&amp;T)</translation>
    </message>
    <message>
        <source>Show or hide a window showing the whole image</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>画像全体を表示するウィンドウの表示と非表示を切り替えます</translation>
    </message>
    <message>
        <source>Set &amp;font...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>フォントの設定(&amp;F)...</translation>
    </message>
    <message>
        <source>Set the font of alphabet or numeric puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>アルファベットパズルと数字パズルのフォントを設定します</translation>
    </message>
    <message>
        <source>Set &amp;pieces color...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ピースの色の設定(&amp;P)...</translation>
    </message>
    <message>
        <source>Set the color of pieces of alphabet or numeric puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>アルファベットパズルと数字パズルのピースの色を設定します</translation>
    </message>
    <message>
        <source>Set &amp;background color...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>背景色の設定(&amp;B)...</translation>
    </message>
    <message>
        <source>Set the color of client window</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ウィンドウの背景色を設定します</translation>
    </message>
    <message>
        <source>Add &amp;3D effect</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>立体効果(&amp;3)</translation>
    </message>
    <message>
        <source>Add or remove 3 dimension effect on each piece</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>各ピースの立体効果を切り替えます</translation>
    </message>
    <message>
        <source>Show &amp;grid</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>グリッドを表示(&amp;G)</translation>
    </message>
    <message>
        <source>Show or hide the grid</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>グリッドの表示と非表示を切り替えます</translation>
    </message>
    <message>
        <source>&amp;Sound on</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>効果音(&amp;S)</translation>
    </message>
    <message>
        <source>Turn on or turn off the sound effect</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>効果音のオンとオフを切り替えます</translation>
    </message>
    <message>
        <source>&amp;Help contents</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ヘルプの目次(&amp;H)</translation>
    </message>
    <message>
        <source>Display the contents of the help file</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ヘルプの目次を表示します</translation>
    </message>
    <message>
        <source>&amp;Pikora Web site</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pikora のウェブサイト(&amp;P)</translation>
    </message>
    <message>
        <source>Visit Pikora Web site</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pikora のウェブサイトを開きます</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>Display some information about this program</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>このプログラムの情報を表示します</translation>
    </message>
    <message>
        <source>Pause &amp;game</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>一時停止(&amp;G)</translation>
    </message>
    <message>
        <source>Pause the game</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ゲームを一時停止します</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>統計(&amp;T)...</translation>
    </message>
    <message>
        <source>Show the statistics of the games played</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>プレイしたゲームの統計を表示します</translation>
    </message>
    <message>
        <source>Hide the &amp;clock</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>時計を隠す(&amp;C)</translation>
    </message>
    <message>
        <source>Hide the Timer bar&apos;s clock; it still runs</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>「タイマー」バーの時計を隠します。時計は動き続けます</translation>
    </message>
    <message>
        <source>Let the pieces glide into place</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ピースを滑らかに移動させます</translation>
    </message>
    <message>
        <source>Animate &amp;moves</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>移動をアニメーション表示(&amp;M)</translation>
    </message>
    <message>
        <source>Open a BMP, JPEG, PNG, GIF, WebP or TIFF picture</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>BMP、JPEG、PNG、GIF、WebP、TIFF 画像を開きます</translation>
    </message>
</context>
<context>
    <name>Migration</name>
    <message>
        <source>The new version of Pikora uses a timer to track the high scores, instead of number of moves. Your current high scores now will be deleted.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>新しいバージョンの Pikora では、手数ではなくタイマーで記録を付けます。現在の記録は削除されます。</translation>
    </message>
    <message>
        <source>Pikora found the high scores lists of the previous version of Pikora. Do you want to use them in this new version?</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>以前のバージョンの Pikora の記録が見つかりました。この新しいバージョンで使いますか?</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>JPEG Library Error</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>JPEG ライブラリのエラー</translation>
    </message>
    <message>
        <source>Unable to open %1.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%1 を開けません。</translation>
    </message>
    <message>
        <source>This program does NOT support compressed BMP file.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>このプログラムは圧縮された BMP ファイルには対応していません。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Color...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>色(&amp;C)...</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>Unable to save the game.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ゲームを保存できません。</translation>
    </message>
    <message>
        <source>Unable to write to the file.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ファイルに書き込めません。</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ファイルを読み込めません。</translation>
    </message>
    <message>
        <source>This is not a Pikora file.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>これは Pikora のファイルではありません。</translation>
    </message>
    <message>
        <source>This file may be corrupted.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>このファイルは壊れている可能性があります。</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>The statistics file is damaged and has been set aside as &quot;%1&quot;.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>統計ファイルが壊れているため、「%1」に移しました。</translation>
    </message>
    <message>
        <source>The statistics file is damaged and could not be set aside. It is left as it is, and the statistics of this run will not be saved.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>統計ファイルが壊れていますが、移せませんでした。ファイルはそのまま残し、今回の統計は保存しません。</translation>
    </message>
    <message>
        <source>Unable to save the statistics.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>統計を保存できません。</translation>
    </message>
</context>
<context>
    <name>TSevenGadget</name>
    <message>
        <source>Elapsed time %1</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>経過時間 %1</translation>
    </message>
</context>
<context>
    <name>app::FrameBars</name>
    <message>
        <source>Puzzle pieces: %1 x %2</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ピース: %1 x %2</translation>
    </message>
    <message>
        <source>Incorrect pieces: %1</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>間違ったピース: %1</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>手数: %1</translation>
    </message>
    <message>
        <source>Pikora</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pikora</translation>
    </message>
    <message>
        <source>Timer</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>タイマー</translation>
    </message>
</context>
<context>
    <name>app::Game</name>
    <message>
        <source>Unable to copy image from clipboard.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>クリップボードから画像をコピーできません。</translation>
    </message>
</context>
<context>
    <name>app::HelpMenu</name>
    <message>
        <source>Unable to open %1.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%1 を開けません。</translation>
    </message>
</context>
<context>
    <name>app::PausePanel</name>
    <message>
        <source>The game is paused. Press P or click to go on.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ゲームを一時停止しています。P キーを押すかクリックすると再開します。</translation>
    </message>
</context>
<context>
    <name>app::TMyWindow</name>
    <message>
        <source>The folder %1 cannot be written: nothing will be kept this time.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>フォルダー %1 に書き込めません。今回は何も保持されません。</translation>
    </message>
    <message>
        <source>The game in progress cannot be kept. Exit anyway?</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>進行中のゲームを保持できません。終了しますか?</translation>
    </message>
    <message>
        <source>The puzzle is solved.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>パズルが解けました。</translation>
    </message>
    <message>
        <source>No best time is kept for a game played with Hint.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ヒントを使ったゲームのベストタイムは記録されません。</translation>
    </message>
    <message>
        <source>Do you really want to exit Pikora?</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pikora を終了しますか?</translation>
    </message>
    <message>
        <source>These pieces cannot be put in order from where they are.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>この並びからはピースを正しく並べられません。</translation>
    </message>
    <message>
        <source>Congratulations. You solved the puzzle in </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>おめでとうございます。パズルを解いた時間: </translation>
    </message>
    <message>
        <source>%2d hour </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%2d 時間 </translation>
    </message>
    <message>
        <source>%2d hours </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%2d 時間 </translation>
    </message>
    <message>
        <source>%2d minute </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%2d 分 </translation>
    </message>
    <message>
        <source>%2d minutes </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%2d 分 </translation>
    </message>
    <message>
        <source>%2d second.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%2d 秒。</translation>
    </message>
    <message>
        <source>%2d seconds.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%2d 秒。</translation>
    </message>
    <message>
        <source> You have the best times. Please enter your name:</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation> ベストタイムです。名前を入力してください:</translation>
    </message>
    <message>
        <source>Unable to save the best time.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ベストタイムを保存できません。</translation>
    </message>
    <message>
        <source>Pikora files (*.PKR)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pikora ファイル (*.PKR)</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ゲームを読み込む</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ゲームを保存</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>画像を開く</translation>
    </message>
    <message>
        <source>Unable to save the settings.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>設定を保存できません。</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>縮小画像</translation>
    </message>
</context>
<context>
    <name>dialogs::HelpViewer</name>
    <message>
        <source>Back</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Pikora Help</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pikora ヘルプ</translation>
    </message>
    <message>
        <source>Contents</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>目次</translation>
    </message>
    <message>
        <source>The help file could not be opened.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ヘルプファイルを開けませんでした。</translation>
    </message>
</context>
<context>
    <name>dialogs::TAboutDialog</name>
    <message>
        <source>About</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Thank you</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ありがとう</translation>
    </message>
    <message>
        <source>Pikora for </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pikora for </translation>
    </message>
    <message>
        <source>This software is based in part on the work of the Independent JPEG Group.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>このソフトウェアの一部は Independent JPEG Group の成果に基づいています。</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>バージョン %1</translation>
    </message>
</context>
<context>
    <name>dialogs::TEmptyDialog</name>
    <message>
        <source>Set Empty Space</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>空きマスの設定</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Row:</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>行:</translation>
    </message>
    <message>
        <source>Column:</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>列:</translation>
    </message>
    <message>
        <source> Preview </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation> プレビュー </translation>
    </message>
    <message>
        <source>Position of Empty Space</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>空きマスの位置</translation>
    </message>
    <message>
        <source>Number of Pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ピースの数</translation>
    </message>
</context>
<context>
    <name>pictures::TCustomOpenDialog</name>
    <message>
        <source>All supported file</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>対応しているすべてのファイル</translation>
    </message>
    <message>
        <source>JPEG file</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>JPEG ファイル</translation>
    </message>
    <message>
        <source>Bitmap file</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ビットマップ ファイル</translation>
    </message>
    <message>
        <source>PNG, GIF, WebP and TIFF file</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>PNG、GIF、WebP、TIFF ファイル</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>画像のプレビュー</translation>
    </message>
</context>
<context>
    <name>scores::StatisticsDialog</name>
    <message>
        <source>Picture</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>画像</translation>
    </message>
    <message>
        <source>Type</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>種類</translation>
    </message>
    <message>
        <source>Size</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Started</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>開始</translation>
    </message>
    <message>
        <source>Finished</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>完成</translation>
    </message>
    <message>
        <source>Without help</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>補助なし</translation>
    </message>
    <message>
        <source>Best time</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ベストタイム</translation>
    </message>
    <message>
        <source>Average time</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>平均タイム</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>最少手数</translation>
    </message>
    <message>
        <source>Average moves</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>平均手数</translation>
    </message>
    <message>
        <source>Last played</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>最終プレイ日</translation>
    </message>
    <message>
        <source>Total</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>合計</translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>アルファベット</translation>
    </message>
    <message>
        <source>Numeric</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>数字</translation>
    </message>
    <message>
        <source>Sliding</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>スライド</translation>
    </message>
    <message>
        <source>Jigsaw</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ジグソー</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>統計</translation>
    </message>
    <message>
        <source>&amp;Reset statistics</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>統計をリセット(&amp;R)</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Do you really want to reset the statistics?</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>統計をリセットしますか?</translation>
    </message>
</context>
<context>
    <name>scores::TBestDialog</name>
    <message>
        <source>Best Times</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ベストタイム</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Reset scores</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>記録を消去(&amp;R)</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ピース</translation>
    </message>
    <message>
        <source>Name</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>名前</translation>
    </message>
    <message>
        <source>Time</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>タイム</translation>
    </message>
    <message>
        <source>Do you really want to reset this high scores list?</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>この記録の一覧を消去しますか?</translation>
    </message>
    <message>
        <source>File name: </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ファイル名: </translation>
    </message>
    <message>
        <source>Best Times - Sliding Puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ベストタイム - スライドパズル</translation>
    </message>
    <message>
        <source>Best Times - Jigsaw Puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ベストタイム - ジグソーパズル</translation>
    </message>
    <message>
        <source>(%1 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>(%1 ピース)</translation>
    </message>
</context>
<context>
    <name>view::TPuzzle</name>
    <message>
        <source>Puzzle board, %1 x %2</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>パズルの盤面、%1 x %2</translation>
    </message>
    <message>
        <source>No game in progress.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ゲームは進行していません。</translation>
    </message>
    <message>
        <source>Game in progress, incorrect pieces: %1.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>ゲーム進行中、間違ったピース: %1。</translation>
    </message>
    <message>
        <source>Empty space at row %1, column %2.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>空きマス: %1 行 %2 列。</translation>
    </message>
    <message>
        <source>Cursor at row %1, column %2.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>カーソル: %1 行 %2 列。</translation>
    </message>
    <message>
        <source>Select Game | Scramble or press &lt;F2&gt; to start a new game.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>新しいゲームを始めるには、ゲーム | シャッフル を選ぶか &lt;F2&gt; を押してください。</translation>
    </message>
</context>
</TS>
