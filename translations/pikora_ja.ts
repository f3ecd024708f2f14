<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Color...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>色(&amp;C)...</translation>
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
    <name>dialogs::THelpViewer</name>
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
</TS>
