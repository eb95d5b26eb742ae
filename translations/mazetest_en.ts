<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>animation</name>
    <message>
        <source>名前は .gif、.webm、.mp4 のどれかで終わる必要があります</source>
        <translation>the name must end in .gif, .webm or .mp4</translation>
    </message>
    <message>
        <source>この盤には迷路を作れません</source>
        <translation>no maze could be made on this layout</translation>
    </message>
    <message>
        <source>動画の絵を作るメモリが足りません</source>
        <translation>not enough memory for the frames</translation>
    </message>
    <message>
        <source>大きさの違う絵が混じりました</source>
        <translation>a frame of another size</translation>
    </message>
    <message>
        <source>GIF の一辺は 65535 画素までです</source>
        <translation>a GIF is at most 65535 pixels a side</translation>
    </message>
    <message>
        <source>GIF は 1 秒に 50 枚までしか再生されません</source>
        <translation>a GIF plays at most 50 frames a second</translation>
    </message>
    <message>
        <source>このシステムの FFmpeg には MP4 のための H.264 の符号化器 (libx264) がありません</source>
        <translation>this system&apos;s FFmpeg has no H.264 encoder (libx264) for MP4</translation>
    </message>
    <message>
        <source>このシステムの FFmpeg には WebM のための VP9 の符号化器 (libvpx-vp9) がありません</source>
        <translation>this system&apos;s FFmpeg has no VP9 encoder (libvpx-vp9) for WebM</translation>
    </message>
    <message>
        <source>動画の画面は一辺 %1 画素までですが、絵は %2x%3 です。1 マスの画素を減らすか、絵を収める画面の大きさを指定してください</source>
        <translation>a video&apos;s frames are at most %1 pixels a side, and the picture is %2x%3: take fewer pixels a cell or a frame size to scale it into</translation>
    </message>
    <message>
        <source>絵に大きさがありません</source>
        <translation>the pictures have no size</translation>
    </message>
    <message>
        <source>動画の画面の幅と高さは偶数の画素でなければなりません（%1x%2 ではなく）</source>
        <translation>a video&apos;s frames must be an even number of pixels wide and high, not %1x%2</translation>
    </message>
    <message>
        <source>1 秒の枚数は正の数でなければなりません</source>
        <translation>the frame rate must be positive</translation>
    </message>
    <message>
        <source>GIF は動画の形式ではありません</source>
        <translation>a GIF is not a video</translation>
    </message>
    <message>
        <source>符号化のためのメモリが足りません</source>
        <translation>not enough memory for the encoder</translation>
    </message>
    <message>
        <source>符号化器が設定 %1 を受け付けませんでした</source>
        <translation>the encoder refused its setting %1</translation>
    </message>
    <message>
        <source>動画の符号化器を始められませんでした</source>
        <translation>the video encoder could not start</translation>
    </message>
    <message>
        <source>%1 の多重化器がありません</source>
        <translation>no %1 muxer</translation>
    </message>
    <message>
        <source>動画のストリームのためのメモリが足りません</source>
        <translation>not enough memory for the video stream</translation>
    </message>
    <message>
        <source>動画のストリームを記述できませんでした</source>
        <translation>the video stream could not be described</translation>
    </message>
    <message>
        <source>ファイルを作れませんでした</source>
        <translation>the file could not be created</translation>
    </message>
    <message>
        <source>ファイルのバッファのためのメモリが足りません</source>
        <translation>not enough memory for the file&apos;s buffer</translation>
    </message>
    <message>
        <source>動画の見出しを書けませんでした</source>
        <translation>the video&apos;s header could not be written</translation>
    </message>
    <message>
        <source>1 枚の画面のためのメモリが足りません</source>
        <translation>not enough memory for a frame</translation>
    </message>
    <message>
        <source>絵を動画用に変換できません</source>
        <translation>the pictures cannot be converted for the video</translation>
    </message>
    <message>
        <source>1 枚の絵のためのメモリが足りません</source>
        <translation>not enough memory for a picture</translation>
    </message>
    <message>
        <source>絵を変換できませんでした</source>
        <translation>a picture could not be converted</translation>
    </message>
    <message>
        <source>画面を符号化できませんでした</source>
        <translation>a frame could not be encoded</translation>
    </message>
    <message>
        <source>動画を書けませんでした</source>
        <translation>the video could not be written</translation>
    </message>
    <message>
        <source>動画はもう書き終えています</source>
        <translation>the video is already finished</translation>
    </message>
    <message>
        <source>%3x%4 の絵の動画に %1x%2 の絵が来ました</source>
        <translation>a picture of %1x%2 in a video of pictures of %3x%4</translation>
    </message>
    <message>
        <source>絵は少なくとも 1 枚の画面で見せる必要があります</source>
        <translation>a picture must be shown for at least one frame</translation>
    </message>
    <message>
        <source>動画には少なくとも 1 枚の絵が要ります</source>
        <translation>a video needs at least one picture</translation>
    </message>
    <message>
        <source>動画を書き終えられませんでした</source>
        <translation>the video could not be finished</translation>
    </message>
    <message>
        <source>動画を保存できませんでした</source>
        <translation>the video could not be saved</translation>
    </message>
</context>
<context>
    <name>app::AnimationDialog</name>
    <message>
        <source>参照…</source>
        <translation>Browse…</translation>
    </message>
    <message>
        <source>動画を保存</source>
        <translation>Save Animation</translation>
    </message>
    <message>
        <source> 秒</source>
        <translation> s</translation>
    </message>
    <message>
        <source> 画素</source>
        <translation> px</translation>
    </message>
    <message>
        <source>迷路</source>
        <translation>Maze</translation>
    </message>
    <message>
        <source>%1&#x3000;%2&#x3000;迷路番号 %3</source>
        <translation>%1 · %2 · maze number %3</translation>
    </message>
    <message>
        <source>長さ</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>1 秒の枚数</source>
        <translation>Frames a second</translation>
    </message>
    <message>
        <source>1 マスの大きさ</source>
        <translation>Size of a cell</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>形式はファイルの拡張子で選びます: .gif、.webm (VP9)、.mp4 (H.264)。最後の絵は 2 秒止めます。</source>
        <translation>The file&apos;s extension chooses the format: .gif, .webm (VP9) or .mp4 (H.264). The last picture is held for 2 seconds.</translation>
    </message>
    <message>
        <source>%1×%2 画素、%3 枚 (最後の絵は 2 秒止めます)</source>
        <translation>%1×%2 pixels, %3 frames (the last picture held for 2 seconds)</translation>
    </message>
    <message>
        <source>保存するファイルを選んでください。</source>
        <translation>Choose a file to save to.</translation>
    </message>
    <message>
        <source>ファイルの名前は .gif、.webm、.mp4 のどれかで終えてください。</source>
        <translation>End the file&apos;s name with .gif, .webm or .mp4.</translation>
    </message>
    <message>
        <source>GIF は 1 秒に %1 枚までです。</source>
        <translation>A GIF plays at most %1 frames a second.</translation>
    </message>
    <message>
        <source>この形式で書く符号化器がこのシステムにありません。.gif か .webm を選んでください。</source>
        <translation>This system has no encoder for this format. Choose .gif or .webm.</translation>
    </message>
    <message>
        <source>動画の保存先</source>
        <translation>Save the Animation As</translation>
    </message>
    <message>
        <source>GIF 動画 (*.gif);;WebM 動画 (*.webm);;MP4 動画 (*.mp4)</source>
        <translation>GIF animation (*.gif);;WebM video (*.webm);;MP4 video (*.mp4)</translation>
    </message>
    <message>
        <source>動画を作っています…</source>
        <translation>Making the animation…</translation>
    </message>
    <message>
        <source>動画を書きました。
%1</source>
        <translation>The animation is written.
%1</translation>
    </message>
</context>
<context>
    <name>app::Application</name>
    <message>
        <source>迷路生成法のテスト</source>
        <translation>Maze Generation Methods</translation>
    </message>
    <message>
        <source>十五の生成法で迷路ができていく様子を一手ずつ見せます。六角形・三角形・円・画像や文字の形の盤、印刷する問題と問題集、七つの解き方の比べ合い、動画の保存もできます。</source>
        <translation>Shows, one step at a time, how fifteen methods build a maze. Also boards of hexagons, triangles, rings or the shape of a picture or a word, puzzles and booklets to print, seven ways of solving side by side, and runs kept as animations.</translation>
    </message>
    <message>
        <source>メモリが足りないため、この操作はできませんでした。盤を小さくするか、ほかのプログラムを閉じてから、もう一度試してください。</source>
        <translation>There is not enough memory for this. Make the board smaller or close other programs, then try again.</translation>
    </message>
</context>
<context>
    <name>app::BackgroundWork</name>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>キャンセルしました。ファイルは作っていません。</source>
        <translation>Cancelled. No file was made.</translation>
    </message>
    <message>
        <source>%1 を書けませんでした。
%2</source>
        <translation>Could not write %1.
%2</translation>
    </message>
</context>
<context>
    <name>app::BoardView</name>
    <message>
        <source>一時停止中</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>盤が小さすぎて迷路を作れません。ウィンドウを大きくしてください。</source>
        <translation>The board is too small for a maze. Make the window larger.</translation>
    </message>
</context>
<context>
    <name>app::BookletDialog</name>
    <message>
        <source>問題集.pdf</source>
        <translation>booklet.pdf</translation>
    </message>
    <message>
        <source>%1&#x3000;%2 の迷路</source>
        <translation>%1 mazes of %2</translation>
    </message>
    <message>
        <source>参照…</source>
        <translation>Browse…</translation>
    </message>
    <message>
        <source>問題集を作る</source>
        <translation>Make a Booklet</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>迷路</source>
        <translation>Mazes</translation>
    </message>
    <message>
        <source>問題の数</source>
        <translation>Puzzles</translation>
    </message>
    <message>
        <source>1 ページの問題数</source>
        <translation>Puzzles a page</translation>
    </message>
    <message>
        <source>用紙</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>見出し</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>最初の番号</source>
        <translation>First number</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>解答は後ろに 1 ページ %1 問ずつ</source>
        <translation>Answers at the back, %1 a page</translation>
    </message>
    <message>
        <source>最初の番号を入れてください。</source>
        <translation>Enter the first number.</translation>
    </message>
    <message>
        <source>最後の番号 %1 が %2 を超えます。</source>
        <translation>The last number, %1, is beyond %2.</translation>
    </message>
    <message>
        <source>保存するファイルを選んでください。</source>
        <translation>Choose a file to save to.</translation>
    </message>
    <message>
        <source>問題集の保存先</source>
        <translation>Save the Booklet As</translation>
    </message>
    <message>
        <source>問題集を作っています…</source>
        <translation>Making the booklet…</translation>
    </message>
    <message>
        <source>%1 問の問題集を書きました (問題 %2 ページ、解答 %3 ページ)。
%4</source>
        <translation>A booklet of %1 puzzles is written (puzzles on %2 pages, answers on %3).
%4</translation>
    </message>
</context>
<context>
    <name>app::CompareDialog</name>
    <message>
        <source>開始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>生成法を比べる</source>
        <translation>Compare the Methods</translation>
    </message>
    <message>
        <source>%1×%2 のマス</source>
        <translation>%1×%2 cells</translation>
    </message>
    <message>
        <source>%1で、各生成法の迷路を</source>
        <translation>On %1, compare every method over</translation>
    </message>
    <message>
        <source>個ずつ</source>
        <translation>mazes each</translation>
    </message>
    <message>
        <source>生成法</source>
        <translation>Methods</translation>
    </message>
    <message>
        <source>解き方</source>
        <translation>Solvers</translation>
    </message>
    <message>
        <source>迷路の番号は %1 から順に使います。</source>
        <translation>Maze numbers are taken in order from %1.</translation>
    </message>
    <message>
        <source>キャンセルしました。</source>
        <translation>Cancelled.</translation>
    </message>
    <message>
        <source>比べています…</source>
        <translation>Comparing…</translation>
    </message>
    <message>
        <source>%1 個ずつ比べました (迷路の番号 %2〜%3)。箱は平均 ± 標準偏差、ひげは最小から最大まで。</source>
        <translation>Compared over %1 mazes each (maze numbers %2 to %3). Boxes show the mean ± standard deviation, whiskers the minimum to the maximum.</translation>
    </message>
</context>
<context>
    <name>app::ExplainPanel</name>
    <message>
        <source>北</source>
        <translation>north</translation>
    </message>
    <message>
        <source>南</source>
        <translation>south</translation>
    </message>
    <message>
        <source>西</source>
        <translation>west</translation>
    </message>
    <message>
        <source>東</source>
        <translation>east</translation>
    </message>
    <message>
        <source>まだ迷路はありません</source>
        <translation>No maze yet</translation>
    </message>
    <message>
        <source>ボタンか数字キー（1, 2, 3）で迷路を作り始めると、ここに一手ごとの解説が出ます。</source>
        <translation>Start a maze with a button or a number key (1, 2, 3), and every step is explained here.</translation>
    </message>
    <message>
        <source>経路の探索: %1</source>
        <translation>Route search: %1</translation>
    </message>
    <message>
        <source>経路が見つかり、赤く塗った</source>
        <translation>The route was found and painted red</translation>
    </message>
    <message>
        <source>経路は見つからなかった</source>
        <translation>No route was found</translation>
    </message>
    <message>
        <source>輪を作る</source>
        <translation>Making loops</translation>
    </message>
    <message>
        <source>行き止まりの壁を開けて、輪を作っている</source>
        <translation>Opening walls of dead ends into loops</translation>
    </message>
</context>
<context>
    <name>app::FileDialogs</name>
    <message>
        <source>ファイル</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>%1 はシステムが使うフォルダーなので、ここでは開きません。元のフォルダーに戻ります。</source>
        <translation>%1 is a folder the system uses and is not opened here. Going back to the folder before.</translation>
    </message>
</context>
<context>
    <name>app::GridSizeDialog</name>
    <message>
        <source>ウィンドウに合わせる</source>
        <translation>Fit to the window</translation>
    </message>
    <message>
        <source>グリッドの大きさ</source>
        <translation>Grid Size</translation>
    </message>
    <message>
        <source>列 (横のマス)</source>
        <translation>Columns (cells across)</translation>
    </message>
    <message>
        <source>行 (縦のマス)</source>
        <translation>Rows (cells down)</translation>
    </message>
</context>
<context>
    <name>app::MaskDialogs</name>
    <message>
        <source>形を作れませんでした</source>
        <translation>Could not make the shape</translation>
    </message>
    <message>
        <source>画像の形</source>
        <translation>Shape of a Picture</translation>
    </message>
    <message>
        <source>迷路の形にする画像を開く</source>
        <translation>Open a Picture to Shape the Maze</translation>
    </message>
    <message>
        <source>画像 (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.svg *.svgz);;すべてのファイル (*)</source>
        <translation>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.svg *.svgz);;All files (*)</translation>
    </message>
    <message>
        <source>%1 から形を作れませんでした。
%2</source>
        <translation>Could not make a shape from %1.
%2</translation>
    </message>
    <message>
        <source>文字の形</source>
        <translation>Shape of a Text</translation>
    </message>
    <message>
        <source>迷路の形にする文字を入れてください：</source>
        <translation>Enter the text to shape the maze:</translation>
    </message>
</context>
<context>
    <name>app::NoDisplayExit</name>
    <message>
        <source>mazetest: ウィンドウを開くディスプレイがありません (no display to open the window on)
</source>
        <translation>mazetest: no display to open the window on
</translation>
    </message>
</context>
<context>
    <name>app::NumberDialog</name>
    <message>
        <source>迷路番号を入力してください</source>
        <translation>Enter a maze number</translation>
    </message>
    <message>
        <source>数字だけを入力してください</source>
        <translation>Enter digits only</translation>
    </message>
    <message>
        <source>迷路番号は 0 から %1 までです</source>
        <translation>Maze numbers go from 0 to %1</translation>
    </message>
    <message>
        <source>迷路番号を指定</source>
        <translation>Maze Number</translation>
    </message>
    <message>
        <source>同じ生成法で作る迷路の番号 (0〜%1):</source>
        <translation>The number of the maze to make by the same method (0 to %1):</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>app::PictureActions</name>
    <message>
        <source>問題 PNG 画像</source>
        <translation>Puzzle PNG image</translation>
    </message>
    <message>
        <source>解答 PNG 画像</source>
        <translation>Answer PNG image</translation>
    </message>
    <message>
        <source>問題 SVG 図</source>
        <translation>Puzzle SVG drawing</translation>
    </message>
    <message>
        <source>解答 SVG 図</source>
        <translation>Answer SVG drawing</translation>
    </message>
    <message>
        <source>問題と解答 PDF</source>
        <translation>Puzzle and answer PDF</translation>
    </message>
    <message>
        <source>問題 PDF</source>
        <translation>Puzzle PDF</translation>
    </message>
    <message>
        <source>解答 PDF</source>
        <translation>Answer PDF</translation>
    </message>
    <message>
        <source>距離の色つき解答 PNG 画像</source>
        <translation>Answer coloured by distance PNG image</translation>
    </message>
    <message>
        <source>迷路</source>
        <translation>Maze</translation>
    </message>
    <message>
        <source>迷路の画像を保存</source>
        <translation>Save the Maze&apos;s Picture</translation>
    </message>
    <message>
        <source>%1 を保存できませんでした。
%2</source>
        <translation>Could not save %1.
%2</translation>
    </message>
    <message>
        <source>印刷できませんでした。</source>
        <translation>Could not print.</translation>
    </message>
</context>
<context>
    <name>app::PuzzleActions</name>
    <message>
        <source>角から角</source>
        <translation>Corner to corner</translation>
    </message>
    <message>
        <source>いちばん遠い二部屋</source>
        <translation>The two rooms farthest apart</translation>
    </message>
    <message>
        <source>外周の二部屋（乱数で）</source>
        <translation>Two rooms on the outer wall (at random)</translation>
    </message>
    <message>
        <source>部屋を指定…</source>
        <translation>Choose the rooms…</translation>
    </message>
    <message>
        <source>次に作る迷路から使われます</source>
        <translation>Used from the next maze on</translation>
    </message>
    <message>
        <source>入口と出口の部屋</source>
        <translation>Rooms of the Entrance and the Exit</translation>
    </message>
    <message>
        <source>列</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>行</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>入口 (S)</source>
        <translation>Entrance (S)</translation>
    </message>
    <message>
        <source>出口 (G)</source>
        <translation>Exit (G)</translation>
    </message>
    <message>
        <source>円では、列は輪の中の位置（上から時計回りに 0 から）、行は輪（中心が 0）です。</source>
        <translation>On a circle the column is the place in the ring (clockwise from the top, from 0) and the row is the ring (the centre is 0).</translation>
    </message>
    <message>
        <source>部屋の列と行を左上の部屋を 0 として数えます。</source>
        <translation>Columns and rows of rooms count from 0 at the top left room.</translation>
    </message>
    <message>
        <source>盤がありません</source>
        <translation>There is no board</translation>
    </message>
    <message>
        <source>入口と出口は別の部屋にしてください</source>
        <translation>Make the entrance and the exit two different rooms</translation>
    </message>
    <message>
        <source>入口の部屋がこの盤にありません</source>
        <translation>The entrance is not a room of this board</translation>
    </message>
    <message>
        <source>出口の部屋がこの盤にありません</source>
        <translation>The exit is not a room of this board</translation>
    </message>
    <message>
        <source>難しい迷路を探す…</source>
        <translation>Find a Hard Maze…</translation>
    </message>
    <message>
        <source>問題集を作る…</source>
        <translation>Make a Booklet…</translation>
    </message>
    <message>
        <source>行き止まりを減らす</source>
        <translation>Fewer Dead Ends</translation>
    </message>
    <message>
        <source>（ループのない迷路）</source>
        <translation> (a maze without loops)</translation>
    </message>
    <message>
        <source>入口と出口</source>
        <translation>Entrance and Exit</translation>
    </message>
    <message>
        <source>外壁に出入口（S と G の印）</source>
        <translation>Doors in the outer wall (marked S and G)</translation>
    </message>
    <message>
        <source>解き方</source>
        <translation>Solver</translation>
    </message>
    <message>
        <source>おまかせ（ループがなければ深さ優先、あれば幅優先）</source>
        <translation>Automatic (depth-first without loops, breadth-first with)</translation>
    </message>
    <message>
        <source>難しい迷路を探す</source>
        <translation>Find a Hard Maze</translation>
    </message>
    <message>
        <source>%1で、いくつの迷路番号から選びますか。
経路がいちばん長いもの（同じなら行き止まりの少ないもの）を盤に出します。</source>
        <translation>How many maze numbers of %1 should be tried?
The one with the longest route (of equal ones, the fewest dead ends) goes on the board.</translation>
    </message>
    <message>
        <source>難しい迷路を探しています…</source>
        <translation>Looking for a hard maze…</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>探せませんでした（メモリが足りません）。</source>
        <translation>Could not search (not enough memory).</translation>
    </message>
    <message>
        <source>迷路番号 %1 から %2 までの %3 個で、いちばん難しいのは迷路番号 %4 です。
経路 %5 マス、行き止まり %6。</source>
        <translation>Of the %3 mazes numbered %1 to %2, the hardest is maze number %4.
Route %5 cells, %6 dead ends.</translation>
    </message>
</context>
<context>
    <name>app::RaceWindow</name>
    <message>
        <source>並べて比べる</source>
        <translation>Side by Side</translation>
    </message>
    <message>
        <source>生成法</source>
        <translation>Methods</translation>
    </message>
    <message>
        <source>解き方</source>
        <translation>Solvers</translation>
    </message>
    <message>
        <source>迷路の生成法</source>
        <translation>Method of the maze</translation>
    </message>
    <message>
        <source>スタート</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>比べるもの</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>盤の数</source>
        <translation>Boards</translation>
    </message>
    <message>
        <source>迷路番号</source>
        <translation>Maze number</translation>
    </message>
    <message>
        <source>各盤</source>
        <translation>Each board</translation>
    </message>
    <message>
        <source>比べる速さ</source>
        <translation>Speed of the race</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>%1 手</source>
        <translation>%1 steps</translation>
    </message>
    <message>
        <source> · 訪れた%1 %2</source>
        <translation> · %2 %1 visited</translation>
    </message>
    <message>
        <source>マス</source>
        <translation>cells</translation>
    </message>
    <message>
        <source>部屋</source>
        <translation>rooms</translation>
    </message>
    <message>
        <source> · %1位</source>
        <translation> · place %1</translation>
    </message>
    <message>
        <source> · ゴールに着けず</source>
        <translation> · did not reach the goal</translation>
    </message>
    <message>
        <source>この盤では作れません</source>
        <translation>Cannot be made on this board</translation>
    </message>
</context>
<context>
    <name>app::RunActions</name>
    <message>
        <source>一時停止／再開</source>
        <translation>Pause / Resume</translation>
    </message>
    <message>
        <source>1手進める</source>
        <translation>Step Forward</translation>
    </message>
    <message>
        <source>1手戻す</source>
        <translation>Step Back</translation>
    </message>
    <message>
        <source>最初に戻る</source>
        <translation>Back to the Start</translation>
    </message>
    <message>
        <source>最後まで進める</source>
        <translation>On to the End</translation>
    </message>
    <message>
        <source>もう一度再生</source>
        <translation>Play Again</translation>
    </message>
    <message>
        <source>迷路番号を指定…</source>
        <translation>Maze Number…</translation>
    </message>
    <message>
        <source>迷路番号をコピー</source>
        <translation>Copy the Maze Number</translation>
    </message>
    <message>
        <source>探索を見せる</source>
        <translation>Watch the Search</translation>
    </message>
    <message>
        <source>距離を色で見る</source>
        <translation>Distances in Colour</translation>
    </message>
    <message>
        <source>迷路の統計</source>
        <translation>Maze Statistics</translation>
    </message>
    <message>
        <source>生成法を比べる…</source>
        <translation>Compare the Methods…</translation>
    </message>
    <message>
        <source>並べて比べる…</source>
        <translation>Side by Side…</translation>
    </message>
    <message>
        <source>画像を保存…</source>
        <translation>Save Picture…</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>印刷…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>動画を保存…</source>
        <translation>Save Animation…</translation>
    </message>
    <message>
        <source>棒倒し法で作る</source>
        <translation>Make by Bar-Toppling</translation>
    </message>
    <message>
        <source>キーで操作</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>穴掘り法で作る</source>
        <translation>Make by Hole-Digging</translation>
    </message>
    <message>
        <source>壁伸し法で作る</source>
        <translation>Make by Wall-Extending</translation>
    </message>
    <message>
        <source>速く</source>
        <translation>Faster</translation>
    </message>
    <message>
        <source>遅く</source>
        <translation>Slower</translation>
    </message>
    <message>
        <source>拡大</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>View</translation>
    </message>
    <message>
        <source>縮小</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>元の大きさ (1 マス 10 画素)</source>
        <translation>Actual Size (10 pixels a cell)</translation>
    </message>
    <message>
        <source>グリッドの大きさ…</source>
        <translation>Grid Size…</translation>
    </message>
    <message>
        <source>全画面</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>解説</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>タイムライン</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>四角</source>
        <translation>Squares</translation>
    </message>
    <message>
        <source>六角形</source>
        <translation>Hexagons</translation>
    </message>
    <message>
        <source>三角形</source>
        <translation>Triangles</translation>
    </message>
    <message>
        <source>円</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>この方法は四角の盤でしか使えません（行と列が要ります）</source>
        <translation>This method works on the square board only (it needs rows and columns)</translation>
    </message>
    <message>
        <source>この方法は四角の盤でしか使えません（マス目の格子の上で作ります）</source>
        <translation>This method works on the square board only (it builds on the grid of cells)</translation>
    </message>
    <message>
        <source>この方法は四角の盤でしか使えません</source>
        <translation>This method works on the square board only</translation>
    </message>
    <message>
        <source>この方法はこの形の盤では使えません</source>
        <translation>This method does not work on a board of this shape</translation>
    </message>
    <message>
        <source>まだ迷路はありません</source>
        <translation>No maze yet</translation>
    </message>
    <message>
        <source>一時停止中</source>
        <translation>paused</translation>
    </message>
    <message>
        <source>実行中</source>
        <translation>running</translation>
    </message>
    <message>
        <source>完了</source>
        <translation>finished</translation>
    </message>
    <message>
        <source>%1 手目</source>
        <translation>step %1</translation>
    </message>
    <message>
        <source> · 探索 %1 手</source>
        <translation> · search %1 moves</translation>
    </message>
    <message>
        <source>%1 · %2 · 迷路番号 %3 · %4 · %5</source>
        <translation>%1 · %2 · maze number %3 · %4 · %5</translation>
    </message>
    <message>
        <source> · %1: 訪問 %2 · %3 手 · 経路 %4%5</source>
        <translation> · %1: %2 visited · %3 moves · route %4%5</translation>
    </message>
    <message>
        <source>（見つからず）</source>
        <translation> (not found)</translation>
    </message>
    <message>
        <source>（最短）</source>
        <translation> (shortest)</translation>
    </message>
    <message>
        <source>（島を一周して止まりました）</source>
        <translation> (stopped after circling an island)</translation>
    </message>
    <message>
        <source>その他の生成法</source>
        <translation>More Methods</translation>
    </message>
    <message>
        <source>盤の形</source>
        <translation>Board Shape</translation>
    </message>
    <message>
        <source>画像の形…</source>
        <translation>Shape of a Picture…</translation>
    </message>
    <message>
        <source>文字の形…</source>
        <translation>Shape of a Text…</translation>
    </message>
    <message>
        <source>壁の描き方</source>
        <translation>Walls</translation>
    </message>
    <message>
        <source>マス</source>
        <translation>As Cells</translation>
    </message>
    <message>
        <source>線</source>
        <translation>As Lines</translation>
    </message>
    <message>
        <source>保存する画像と印刷での四角の盤の壁</source>
        <translation>How the square board&apos;s walls are drawn in saved pictures and print</translation>
    </message>
    <message>
        <source>速さ %1 · 1 マス %2 画素</source>
        <translation>Speed %1 · %2 pixels a cell</translation>
    </message>
</context>
<context>
    <name>app::RunController</name>
    <message>
        <source>待ちなし</source>
        <translation>no wait</translation>
    </message>
    <message>
        <source>%1 ms/手</source>
        <translation>%1 ms/step</translation>
    </message>
</context>
<context>
    <name>app::SolverComparePanel</name>
    <message>
        <source>訪れた部屋</source>
        <translation>Rooms visited</translation>
    </message>
    <message>
        <source>手数</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>経路の長さ</source>
        <translation>Route length</translation>
    </message>
    <message>
        <source>比べる</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1×%2 のマス</source>
        <translation>%1×%2 cells</translation>
    </message>
    <message>
        <source>%1で</source>
        <translation>On %1, make</translation>
    </message>
    <message>
        <source>の迷路を</source>
        <translation>mazes,</translation>
    </message>
    <message>
        <source>個作り、行き止まりの</source>
        <translation>of them; open</translation>
    </message>
    <message>
        <source>を開いてから各解き方で解く</source>
        <translation>of the dead ends and solve each with every solver</translation>
    </message>
    <message>
        <source>見つけた数</source>
        <translation>Found</translation>
    </message>
    <message>
        <source>最短だった数</source>
        <translation>Shortest</translation>
    </message>
    <message>
        <source>迷路の番号は %1 から順に使い、どの解き方も同じ迷路を解きます。</source>
        <translation>Maze numbers are taken in order from %1, and every solver solves the same mazes.</translation>
    </message>
    <message>
        <source>キャンセルしました。</source>
        <translation>Cancelled.</translation>
    </message>
    <message>
        <source>解いています…</source>
        <translation>Solving…</translation>
    </message>
    <message>
        <source>この生成法では比べられませんでした。</source>
        <translation>Could not compare with this method.</translation>
    </message>
    <message>
        <source>%1の迷路 %2 個 (番号 %3〜%4、行き止まりの %5 % を開いたもの) を解きました。表は平均 ± 標準偏差、棒は平均、名前の横は標準偏差。</source>
        <translation>Solved %2 mazes of %1 (numbers %3 to %4, %5 % of the dead ends opened). The table shows the mean ± standard deviation, the bars the mean, and beside each name its standard deviation.</translation>
    </message>
    <message>
        <source>メモリが足りず、比べられませんでした。</source>
        <translation>Not enough memory to compare.</translation>
    </message>
    <message>
        <source>比べられませんでした: %1</source>
        <translation>Could not compare: %1</translation>
    </message>
    <message>
        <source>比べられませんでした。</source>
        <translation>Could not compare.</translation>
    </message>
</context>
<context>
    <name>app::StatsDialog</name>
    <message>
        <source>迷路の統計</source>
        <translation>Maze Statistics</translation>
    </message>
    <message>
        <source>数</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>割合</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>割合は部屋の数に対するもの、経路の長さの割合は開いたマス全体に対するものです。</source>
        <translation>Shares are of the rooms; the route length&apos;s share is of all the open cells.</translation>
    </message>
</context>
<context>
    <name>app::Timeline</name>
    <message>
        <source>ドラッグで手を行き来します</source>
        <translation>Drag to move back and forth through the steps</translation>
    </message>
    <message>
        <source>開始（最初の形）</source>
        <translation>Start (the start pattern)</translation>
    </message>
    <message>
        <source>生成の完了</source>
        <translation>Generation done</translation>
    </message>
    <message>
        <source>経路の探索</source>
        <translation>Route search</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>%1 手目</source>
        <translation>step %1</translation>
    </message>
</context>
<context>
    <name>app::TmazeTest</name>
    <message>
        <source>棒倒し法</source>
        <translation>Bar-toppling</translation>
    </message>
    <message>
        <source>棒倒し法による迷路の生成をします</source>
        <translation>Generates a maze by bar-toppling</translation>
    </message>
    <message>
        <source>穴掘り法</source>
        <translation>Hole-digging</translation>
    </message>
    <message>
        <source>穴掘り法による迷路の生成をします</source>
        <translation>Generates a maze by hole-digging</translation>
    </message>
    <message>
        <source>壁伸し法</source>
        <translation>Wall-extending</translation>
    </message>
    <message>
        <source>壁伸し法による迷路の生成をします</source>
        <translation>Generates a maze by wall-extending</translation>
    </message>
    <message>
        <source>迷路生成のテスト</source>
        <translation>Maze Generation Test</translation>
    </message>
    <message>
        <source>迷路の生成速度（%1）</source>
        <translation>Maze generation speed (%1)</translation>
    </message>
</context>
<context>
    <name>common::CommandLine</name>
    <message>
        <source>この使い方を表示して終了します</source>
        <translation>Show this help and exit</translation>
    </message>
    <message>
        <source>バージョンを表示して終了します</source>
        <translation>Show the version and exit</translation>
    </message>
    <message>
        <source>知らないオプションです: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>%1: %2
使い方は %1 --help で表示します
</source>
        <translation>%1: %2
%1 --help shows how to use it
</translation>
    </message>
    <message>
        <source>使い方: %1 [オプション]
%2

オプション:
</source>
        <translation>Usage: %1 [options]
%2

Options:
</translation>
    </message>
</context>
<context>
    <name>masks</name>
    <message>
        <source>マスクの大きさ %1×%2 は、縦横とも 1 から %3 までにしてください</source>
        <translation>A mask of %1×%2 cannot be: both sides go from 1 to %3</translation>
    </message>
    <message>
        <source>画像「%1」には暗いところがないので、部屋ができません</source>
        <translation>The picture “%1” has nothing dark, so it makes no rooms</translation>
    </message>
    <message>
        <source>画像「%1」を読めません (%2)</source>
        <translation>Cannot read the picture “%1” (%2)</translation>
    </message>
    <message>
        <source>%1 つの部分のうち最大の部分を使いました</source>
        <translation>Used the largest of %1 pieces</translation>
    </message>
    <message>
        <source>画像に暗いところがないので、部屋ができません</source>
        <translation>The picture has nothing dark, so it makes no rooms</translation>
    </message>
    <message>
        <source>「%1」を描いても部屋ができません</source>
        <translation>“%1” drawn makes no rooms</translation>
    </message>
    <message>
        <source>ファイルではありません</source>
        <translation>not a file</translation>
    </message>
    <message>
        <source>そのようなファイルはありません</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>SVG の図ではありません</source>
        <translation>not an SVG drawing</translation>
    </message>
</context>
<context>
    <name>maze</name>
    <message>
        <source>すべてを壁にし、部屋をひとつ選んで開け、そこから歩く</source>
        <translation>Make everything wall, open one room and walk from it</translation>
    </message>
    <message>
        <source>開いていない部屋がある間:</source>
        <translation>While a room is still closed:</translation>
    </message>
    <message>
        <source>  隣の部屋をでたらめにひとつ選んで移る</source>
        <translation>  move to a neighbouring room chosen at random</translation>
    </message>
    <message>
        <source>すべての部屋が開けば完成</source>
        <translation>Done when every room is open</translation>
    </message>
    <message>
        <source>すべてを壁にし、%1 を開けて歩き始めた</source>
        <translation>Made everything wall, opened %1 and began to walk</translation>
    </message>
    <message>
        <source>%1 から、もう開いている %2 へ移った</source>
        <translation>Moved from %1 to %2, already open</translation>
    </message>
    <message>
        <source>%1 から最後の %2 へ入り、すべての部屋が開いた</source>
        <translation>Went from %1 into %2, the last one: every room is open</translation>
    </message>
    <message>
        <source>開けた部屋</source>
        <translation>Rooms opened</translation>
    </message>
    <message>
        <source>残りの部屋</source>
        <translation>Rooms left</translation>
    </message>
    <message>
        <source>歩いた歩数</source>
        <translation>Steps walked</translation>
    </message>
    <message>
        <source>最後に開けてからの歩数</source>
        <translation>Steps since the last opening</translation>
    </message>
    <message>
        <source>歩いている部屋</source>
        <translation>The room walked to</translation>
    </message>
    <message>
        <source>開けた部屋と通路</source>
        <translation>Opened rooms and passages</translation>
    </message>
    <message>
        <source>壁・まだ入っていない部屋</source>
        <translation>Walls, rooms not yet entered</translation>
    </message>
    <message>
        <source>探索した経路</source>
        <translation>The route found</translation>
    </message>
    <message>
        <source>外周の内側をすべて壁にし、格子点をひとつ掘る</source>
        <translation>Make everything inside the border wall and dig one lattice point</translation>
    </message>
    <message>
        <source>繰り返す:</source>
        <translation>Repeat:</translation>
    </message>
    <message>
        <source>  2 マス先に掘っていない格子点があれば</source>
        <translation>  if a lattice point two cells away is undug,</translation>
    </message>
    <message>
        <source>    そのひとつへ、間と先を掘って進む</source>
        <translation>    dig the cell between and that point, and move there</translation>
    </message>
    <message>
        <source>  なければ、掘った格子点のどれかへ移る</source>
        <translation>  if none, move to one of the dug lattice points</translation>
    </message>
    <message>
        <source>掘っていない格子点がなくなれば完成</source>
        <translation>Done when no lattice point is left undug</translation>
    </message>
    <message>
        <source>%1 から掘り始めた</source>
        <translation>Began digging at %1</translation>
    </message>
    <message>
        <source>%1 から%3へ掘って %2 に進んだ</source>
        <translation>Dug %3 from %1 and moved on to %2</translation>
    </message>
    <message>
        <source>行き止まりなので掘った %1 へ移り、%3へ掘って %2 に進んだ</source>
        <translation>A dead end: moved to %1, already dug, dug %3 and moved on to %2</translation>
    </message>
    <message>
        <source>移った</source>
        <translation>Moved</translation>
    </message>
    <message>
        <source>%1 は行き止まりで、掘っていない格子点がもうない</source>
        <translation>%1 is a dead end and no lattice point is left undug</translation>
    </message>
    <message>
        <source>掘った格子点</source>
        <translation>Lattice points dug</translation>
    </message>
    <message>
        <source>残りの格子点</source>
        <translation>Lattice points left</translation>
    </message>
    <message>
        <source>移った回数</source>
        <translation>Moves to another point</translation>
    </message>
    <message>
        <source>まだ掘っていない壁</source>
        <translation>Walls not yet dug</translation>
    </message>
    <message>
        <source>掘った通路</source>
        <translation>Passages dug</translation>
    </message>
    <message>
        <source>掘っている場所</source>
        <translation>Where it digs</translation>
    </message>
    <message>
        <source>すべてを壁にし、部屋をひとつ選んで赤い道の始まりにする</source>
        <translation>Make everything wall and start the red path at one room</translation>
    </message>
    <message>
        <source>赤い道が残っている間:</source>
        <translation>While the red path is left:</translation>
    </message>
    <message>
        <source>  道の先に、まだ掘っていない隣の部屋があれば</source>
        <translation>  if the room at its end has an undug neighbour,</translation>
    </message>
    <message>
        <source>    そのひとつへ掘り進み、赤い道を伸ばす</source>
        <translation>    dig into one of them and lengthen the red path</translation>
    </message>
    <message>
        <source>  なければ、道の先の部屋を確定して一つ戻る</source>
        <translation>  if none, settle the room at its end and go back one</translation>
    </message>
    <message>
        <source>赤い道がなくなれば完成</source>
        <translation>Done when the red path is gone</translation>
    </message>
    <message>
        <source>すべてを壁にし、%1 から掘り始めた</source>
        <translation>Made everything wall and began digging at %1</translation>
    </message>
    <message>
        <source>%1 から %2 へ掘り進んだ</source>
        <translation>Dug from %1 into %2</translation>
    </message>
    <message>
        <source>%1 は行き止まりなので確定し、%2 へ戻った</source>
        <translation>%1 is a dead end: settled it and went back to %2</translation>
    </message>
    <message>
        <source>行き止まり</source>
        <translation>Dead ends</translation>
    </message>
    <message>
        <source>%1 も確定し、%2 へ戻った</source>
        <translation>Settled %1 too and went back to %2</translation>
    </message>
    <message>
        <source>最初の部屋 %1 まで確定し、赤い道がなくなった</source>
        <translation>Settled everything back to the first room, %1: the red path is gone</translation>
    </message>
    <message>
        <source>赤い道の部屋</source>
        <translation>Rooms on the red path</translation>
    </message>
    <message>
        <source>掘った部屋</source>
        <translation>Rooms dug</translation>
    </message>
    <message>
        <source>戻るための赤い道</source>
        <translation>The red path back</translation>
    </message>
    <message>
        <source>確定した通路</source>
        <translation>Settled passages</translation>
    </message>
    <message>
        <source>壁・まだ掘っていない部屋</source>
        <translation>Walls, rooms not yet dug</translation>
    </message>
    <message>
        <source>道の先</source>
        <translation>The end of the path</translation>
    </message>
    <message>
        <source>部屋をすべて開け、左上から読む順に部屋を回る</source>
        <translation>Open every room and visit them in reading order from the top left</translation>
    </message>
    <message>
        <source>部屋ごとに:</source>
        <translation>For each room:</translation>
    </message>
    <message>
        <source>  北にも西にも部屋があれば、半々でどちらかとの間を開ける</source>
        <translation>  if it has rooms both north and west, open the wall to one of them, half and half</translation>
    </message>
    <message>
        <source>  一番上の行なら西と、左端の列なら北との間を開ける</source>
        <translation>  in the top row open to the west, in the left column to the north</translation>
    </message>
    <message>
        <source>右下の部屋まで来れば完成</source>
        <translation>Done at the bottom right room</translation>
    </message>
    <message>
        <source>部屋をすべて開けた</source>
        <translation>Opened every room</translation>
    </message>
    <message>
        <source>%1 から、くじで%3の %2 との間を開けた</source>
        <translation>From %1, opened to %2 to the %3, as the toss fell</translation>
    </message>
    <message>
        <source>%1 は一番上の行なので、%3の %2 との間を開けた</source>
        <translation>%1 is in the top row, so opened to %2 to the %3</translation>
    </message>
    <message>
        <source>%1 は左端の列なので、%3の %2 との間を開けた</source>
        <translation>%1 is in the left column, so opened to %2 to the %3</translation>
    </message>
    <message>
        <source>右下の %1 から%3の %2 との間を開けて、すべての部屋を回った</source>
        <translation>From %1 at the bottom right, opened to %2 to the %3: every room visited</translation>
    </message>
    <message>
        <source>北へ開けた</source>
        <translation>Opened north</translation>
    </message>
    <message>
        <source>西へ開けた</source>
        <translation>Opened west</translation>
    </message>
    <message>
        <source>部屋と開けた通路</source>
        <translation>Rooms and opened passages</translation>
    </message>
    <message>
        <source>壁</source>
        <translation>Walls</translation>
    </message>
    <message>
        <source>いま開けた部屋</source>
        <translation>The room just opened</translation>
    </message>
    <message>
        <source>外周と、偶数の行と列が交わるマスの柱を壁にする</source>
        <translation>Make the border wall, and a pillar where even rows and columns cross</translation>
    </message>
    <message>
        <source>柱ごとに、左上から読む順に:</source>
        <translation>For each pillar, in reading order from the top left:</translation>
    </message>
    <message>
        <source>  向きをひとつ選ぶ（上は 1 行目の柱だけ）</source>
        <translation>  choose a direction (up only for pillars of the first row)</translation>
    </message>
    <message>
        <source>  その向きがもう壁なら選び直す</source>
        <translation>  if that way is already wall, choose again</translation>
    </message>
    <message>
        <source>  その向きへ棒を倒して壁にする</source>
        <translation>  topple a bar that way, making it wall</translation>
    </message>
    <message>
        <source>すべての柱が倒れたら完成</source>
        <translation>Done when every pillar has toppled</translation>
    </message>
    <message>
        <source>外周を壁にし、柱を立てた</source>
        <translation>Made the border wall and stood the pillars up</translation>
    </message>
    <message>
        <source>%1 の柱が%3へ棒を倒した</source>
        <translation>The pillar at %1 toppled a bar %3</translation>
    </message>
    <message>
        <source>%1 の柱が%3へ棒を倒して、すべての柱が倒れた</source>
        <translation>The pillar at %1 toppled a bar %3: every pillar has toppled</translation>
    </message>
    <message>
        <source>倒れた柱</source>
        <translation>Pillars toppled</translation>
    </message>
    <message>
        <source>残りの柱</source>
        <translation>Pillars left</translation>
    </message>
    <message>
        <source>壁・柱・倒れた棒</source>
        <translation>Walls, pillars and toppled bars</translation>
    </message>
    <message>
        <source>通路</source>
        <translation>Passages</translation>
    </message>
    <message>
        <source>次に棒を倒す柱</source>
        <translation>The next pillar to topple</translation>
    </message>
    <message>
        <source>外周だけを壁にし、中全体をひとつの区画にする</source>
        <translation>Make only the border wall, the whole inside one chamber</translation>
    </message>
    <message>
        <source>区画が残っている間:</source>
        <translation>While chambers are left:</translation>
    </message>
    <message>
        <source>  最後に残した区画を取り出す</source>
        <translation>  take the chamber left last</translation>
    </message>
    <message>
        <source>  横長なら縦に、縦長なら横に分ける（正方形はくじで）</source>
        <translation>  cut a wide one across, a tall one down (a square one as the toss falls)</translation>
    </message>
    <message>
        <source>  そこに壁を一本立て、一か所だけ通り抜けを残す</source>
        <translation>  stand one wall there, leaving a single gap</translation>
    </message>
    <message>
        <source>  分かれた区画のうち、縦横とも 2 部屋以上のものを残す</source>
        <translation>  keep the parts two rooms or more both ways</translation>
    </message>
    <message>
        <source>区画が残らなければ完成</source>
        <translation>Done when no chamber is left</translation>
    </message>
    <message>
        <source>外周を壁にし、中をひとつの区画にした</source>
        <translation>Made the border wall, the inside one chamber</translation>
    </message>
    <message>
        <source>縦に壁を立て、%1 と%3の %2 の間だけ通り抜けを残した</source>
        <translation>Stood a wall down, leaving a gap only between %1 and %2 to the %3</translation>
    </message>
    <message>
        <source>横に壁を立て、%1 と%3の %2 の間だけ通り抜けを残した</source>
        <translation>Stood a wall across, leaving a gap only between %1 and %2 to the %3</translation>
    </message>
    <message>
        <source>最後の壁を立て、%1 と%3の %2 の間だけ通り抜けを残した</source>
        <translation>Stood the last wall, leaving a gap only between %1 and %2 to the %3</translation>
    </message>
    <message>
        <source>残りの区画</source>
        <translation>Chambers left</translation>
    </message>
    <message>
        <source>立てた壁</source>
        <translation>Walls stood</translation>
    </message>
    <message>
        <source>分けた区画の幅</source>
        <translation>Width of the chamber cut</translation>
    </message>
    <message>
        <source>分けた区画の高さ</source>
        <translation>Height of the chamber cut</translation>
    </message>
    <message>
        <source>外周と立てた壁</source>
        <translation>The border and the walls stood</translation>
    </message>
    <message>
        <source>区画の中と通り抜け</source>
        <translation>Inside the chambers, and the gaps</translation>
    </message>
    <message>
        <source>いま残した通り抜け</source>
        <translation>The gap just left</translation>
    </message>
    <message>
        <source>すべてを壁にし、一番上の行から始める</source>
        <translation>Make everything wall and begin at the top row</translation>
    </message>
    <message>
        <source>行ごとに、上から:</source>
        <translation>For each row, from the top:</translation>
    </message>
    <message>
        <source>  左から部屋を開け、西隣と組が違えば、半々で間を開けて組をまとめる</source>
        <translation>  open the rooms from the left; where the west neighbour is of another set, half and half open between and merge the sets</translation>
    </message>
    <message>
        <source>  （最後の行では、組が違えば必ず開ける）</source>
        <translation>  (in the last row, always open between different sets)</translation>
    </message>
    <message>
        <source>  組ごとに一か所以上、でたらめに下へ開ける</source>
        <translation>  open each set downwards at least once, at random</translation>
    </message>
    <message>
        <source>  下へ開けた部屋は上の組を引き継ぎ、ほかは新しい組になる</source>
        <translation>  a room opened from above keeps that set; the others start sets of their own</translation>
    </message>
    <message>
        <source>最後の行の組がひとつになれば完成</source>
        <translation>Done when the last row is one set</translation>
    </message>
    <message>
        <source>すべてを壁にし、一番上の行から始めた</source>
        <translation>Made everything wall and began at the top row</translation>
    </message>
    <message>
        <source>%1 を開け、行を始めた</source>
        <translation>Opened %1 and began the row</translation>
    </message>
    <message>
        <source>%1 を開け、%3の %2 とは組が違うので、間を開けて組をまとめた</source>
        <translation>Opened %1; %2 to the %3 is of another set, so opened between and merged the sets</translation>
    </message>
    <message>
        <source>%1 を開け、%3の %2 とは組が違うが、間は開けなかった</source>
        <translation>Opened %1; %2 to the %3 is of another set, but the wall stays</translation>
    </message>
    <message>
        <source>%1 を開け、%3の %2 とは同じ組なので、間は開けなかった</source>
        <translation>Opened %1; %2 to the %3 is of the same set, so the wall stays</translation>
    </message>
    <message>
        <source>最後の行なので、%1 と%3の %2 の組を必ずまとめた</source>
        <translation>The last row: always merged the sets of %1 and %2 to the %3</translation>
    </message>
    <message>
        <source>必ず開けた</source>
        <translation>Always opened</translation>
    </message>
    <message>
        <source>%1 から%3の %2 へ開け、組を次の行へ引き継いだ</source>
        <translation>Opened from %1 to %2 to the %3, handing the set down to the next row</translation>
    </message>
    <message>
        <source>%1 は組の最後の部屋で、組はまだ下へ開けていないので、%3へ必ず開けた</source>
        <translation>%1 is the last room of its set, which has not yet opened downwards, so opened %3 without fail</translation>
    </message>
    <message>
        <source>%1 を開けて最後の行を終え、組がひとつになった</source>
        <translation>Opened %1 and finished the last row: one set</translation>
    </message>
    <message>
        <source>終えた行</source>
        <translation>Rows done</translation>
    </message>
    <message>
        <source>この行の組</source>
        <translation>Sets in this row</translation>
    </message>
    <message>
        <source>この行で下へ開けた所</source>
        <translation>Openings down from this row</translation>
    </message>
    <message>
        <source>壁・まだの部屋</source>
        <translation>Walls, rooms still to come</translation>
    </message>
    <message>
        <source>いま決めている部屋</source>
        <translation>The room being decided</translation>
    </message>
    <message>
        <source>すべてを壁にし、部屋をひとつ選んで作業中（赤）にする</source>
        <translation>Make everything wall and make one room active (red)</translation>
    </message>
    <message>
        <source>作業中の部屋がある間:</source>
        <translation>While there are active rooms:</translation>
    </message>
    <message>
        <source>  半々で、いちばん新しい部屋か、でたらめな部屋を選ぶ</source>
        <translation>  half and half, choose the newest one or one at random</translation>
    </message>
    <message>
        <source>  まだ掘っていない隣があれば、そこへ掘って作業中にする</source>
        <translation>  if it has an undug neighbour, dig into it and make that active</translation>
    </message>
    <message>
        <source>  なければ、その部屋を作業中から外す</source>
        <translation>  if not, drop it from the active rooms</translation>
    </message>
    <message>
        <source>作業中の部屋がなくなれば完成</source>
        <translation>Done when no room is active</translation>
    </message>
    <message>
        <source>すべてを壁にし、%1 を作業中にした</source>
        <translation>Made everything wall and made %1 active</translation>
    </message>
    <message>
        <source>いちばん新しい %1 から %2 へ掘り、%2 を作業中にした</source>
        <translation>Dug from %1, the newest, into %2 and made %2 active</translation>
    </message>
    <message>
        <source>でたらめに選んだ %1 から %2 へ掘り、%2 を作業中にした</source>
        <translation>Dug from %1, chosen at random, into %2 and made %2 active</translation>
    </message>
    <message>
        <source>%1 には掘れる隣がないので、作業中から外した</source>
        <translation>%1 has no neighbour to dig into, so dropped it from the active rooms</translation>
    </message>
    <message>
        <source>%1 を作業中から外し、作業中の部屋がなくなった</source>
        <translation>Dropped %1 from the active rooms: none is left</translation>
    </message>
    <message>
        <source>作業中の部屋</source>
        <translation>Active rooms</translation>
    </message>
    <message>
        <source>外した部屋</source>
        <translation>Rooms dropped</translation>
    </message>
    <message>
        <source>まだの部屋</source>
        <translation>Rooms still to come</translation>
    </message>
    <message>
        <source>外した部屋と通路</source>
        <translation>Dropped rooms and passages</translation>
    </message>
    <message>
        <source>いま選んだ部屋</source>
        <translation>The room just chosen</translation>
    </message>
    <message>
        <source>すべてを壁にし、部屋をひとつ選んで掘り、そこから歩く</source>
        <translation>Make everything wall, dig one room and walk from it</translation>
    </message>
    <message>
        <source>まだの部屋がある間:</source>
        <translation>While rooms are still to come:</translation>
    </message>
    <message>
        <source>  まだの隣があれば、そのひとつへ掘って進む</source>
        <translation>  if a neighbour is still to come, dig into it and go on</translation>
    </message>
    <message>
        <source>  なければ狩り: 上の行から、掘った隣のあるまだの部屋を探す</source>
        <translation>  if none, hunt: from the top row, look for a room still to come beside a dug one</translation>
    </message>
    <message>
        <source>    見つけたら、掘った隣との間を開け、そこから歩き直す</source>
        <translation>    when found, open it to its dug neighbour and walk on from there</translation>
    </message>
    <message>
        <source>すべての部屋を掘れば完成</source>
        <translation>Done when every room is dug</translation>
    </message>
    <message>
        <source>すべてを壁にし、%1 を掘って歩き始めた</source>
        <translation>Made everything wall, dug %1 and began to walk</translation>
    </message>
    <message>
        <source>狩り: %1 から行の終わりまで、つなげる部屋はなかった</source>
        <translation>Hunt: no room to join from %1 to the end of the row</translation>
    </message>
    <message>
        <source>狩りで %2 を見つけ、掘った %1 との間を開けた</source>
        <translation>The hunt found %2 and opened it to %1, already dug</translation>
    </message>
    <message>
        <source>狩り</source>
        <translation>Hunt</translation>
    </message>
    <message>
        <source>%1 から %2 へ掘り、すべての部屋を掘った</source>
        <translation>Dug from %1 into %2: every room is dug</translation>
    </message>
    <message>
        <source>狩りで %2 を見つけて %1 とつなぎ、すべての部屋を掘った</source>
        <translation>The hunt found %2 and joined it to %1: every room is dug</translation>
    </message>
    <message>
        <source>狩りで見つけた部屋</source>
        <translation>Rooms found by hunting</translation>
    </message>
    <message>
        <source>掘った部屋と通路</source>
        <translation>Dug rooms and passages</translation>
    </message>
    <message>
        <source>歩いている部屋・狩りで見ている行</source>
        <translation>The room walked to, the row hunted</translation>
    </message>
    <message>
        <source>外周を壁にし、空いた格子点から赤い壁を伸ばし始める</source>
        <translation>Make the border wall and start a red wall from a free lattice point</translation>
    </message>
    <message>
        <source>  四方が自分の赤い壁なら、赤い壁を捨てて別の格子点から</source>
        <translation>  if its own red wall is on all four sides, throw the red wall away and start from another point</translation>
    </message>
    <message>
        <source>  向きをひとつ選び、2 マス先を見る</source>
        <translation>  choose a direction and look two cells ahead</translation>
    </message>
    <message>
        <source>  自分の赤い壁なら選び直す（輪になるから）</source>
        <translation>  if that is its own red wall, choose again (it would make a loop)</translation>
    </message>
    <message>
        <source>  空いていれば、赤い壁を 2 マス伸ばす</source>
        <translation>  if free, extend the red wall two cells</translation>
    </message>
    <message>
        <source>  壁なら、そこへつないで赤い壁を確定し、別の格子点から</source>
        <translation>  if wall, join it there, settle the red wall and start from another point</translation>
    </message>
    <message>
        <source>空いた格子点がなくなれば完成</source>
        <translation>Done when no lattice point is free</translation>
    </message>
    <message>
        <source>外周を壁にし、%1 から壁を伸ばし始めた</source>
        <translation>Made the border wall and began extending a wall from %1</translation>
    </message>
    <message>
        <source>%1 から%3へ壁を伸ばして %2 に進んだ</source>
        <translation>Extended the wall %3 from %1 on to %2</translation>
    </message>
    <message>
        <source>%1 から%3の壁につないで、赤い壁を確定した</source>
        <translation>Joined from %1 to the wall to the %3 and settled the red wall</translation>
    </message>
    <message>
        <source>つないだ</source>
        <translation>Joined</translation>
    </message>
    <message>
        <source>%1 から%3の壁につないで確定し、空いた格子点がなくなった</source>
        <translation>Joined from %1 to the wall to the %3 and settled it: no lattice point is free</translation>
    </message>
    <message>
        <source>囲まれたので赤い壁を捨て、%1 から%3へ伸ばし直した</source>
        <translation>Boxed in: threw the red wall away and extended again %3 from %1</translation>
    </message>
    <message>
        <source>捨てた</source>
        <translation>Thrown away</translation>
    </message>
    <message>
        <source>囲まれたので赤い壁を捨て、%1 から%3の壁につないだ</source>
        <translation>Boxed in: threw the red wall away and joined from %1 to the wall to the %3</translation>
    </message>
    <message>
        <source>赤い壁のマス</source>
        <translation>Cells of the red wall</translation>
    </message>
    <message>
        <source>確定した壁</source>
        <translation>Settled walls</translation>
    </message>
    <message>
        <source>捨てた壁</source>
        <translation>Walls thrown away</translation>
    </message>
    <message>
        <source>伸ばしている赤い壁</source>
        <translation>The red wall growing</translation>
    </message>
    <message>
        <source>空き</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>赤い壁の先</source>
        <translation>The end of the red wall</translation>
    </message>
    <message>
        <source>部屋をすべて開け、一部屋ずつ別の組にする</source>
        <translation>Open every room, each a set of its own</translation>
    </message>
    <message>
        <source>部屋の間の壁を、でたらめな順に並べる</source>
        <translation>Put the walls between rooms in a random order</translation>
    </message>
    <message>
        <source>壁を順に見ていく:</source>
        <translation>Look at the walls in turn:</translation>
    </message>
    <message>
        <source>  両側が同じ組なら、壁を残す（開けると輪になる）</source>
        <translation>  if both sides are of one set, keep the wall (opening it would make a loop)</translation>
    </message>
    <message>
        <source>  違う組なら、壁を開けて二つの組をひとつにする</source>
        <translation>  if of different sets, open it and make the two sets one</translation>
    </message>
    <message>
        <source>組がひとつになれば完成</source>
        <translation>Done when there is one set</translation>
    </message>
    <message>
        <source>部屋をすべて開け、壁を見る順を決めた</source>
        <translation>Opened every room and put the walls in order</translation>
    </message>
    <message>
        <source>%1 と %2 は違う組なので、間を開けてひとつの組にした</source>
        <translation>%1 and %2 are of different sets, so opened between and made them one set</translation>
    </message>
    <message>
        <source>%1 と %2 の間を開け、どちらも二部屋以上の組をひとつにした</source>
        <translation>Opened between %1 and %2, joining two sets of two rooms or more</translation>
    </message>
    <message>
        <source>組をつないだ</source>
        <translation>Sets joined</translation>
    </message>
    <message>
        <source>%1 と %2 の間を開け、すべての部屋がひとつの組になった</source>
        <translation>Opened between %1 and %2: every room is in one set</translation>
    </message>
    <message>
        <source>組の数</source>
        <translation>Sets</translation>
    </message>
    <message>
        <source>開けた壁</source>
        <translation>Walls opened</translation>
    </message>
    <message>
        <source>残した壁</source>
        <translation>Walls kept</translation>
    </message>
    <message>
        <source>まだ見ていない壁</source>
        <translation>Walls not yet looked at</translation>
    </message>
    <message>
        <source>部屋と開けた壁</source>
        <translation>Rooms and opened walls</translation>
    </message>
    <message>
        <source>残っている壁</source>
        <translation>Walls standing</translation>
    </message>
    <message>
        <source>いま開けた壁</source>
        <translation>The wall just opened</translation>
    </message>
    <message>
        <source>棒倒し法</source>
        <translation>Bar-toppling</translation>
    </message>
    <message>
        <source>穴掘り法</source>
        <translation>Hole-digging</translation>
    </message>
    <message>
        <source>壁伸し法</source>
        <translation>Wall-extending</translation>
    </message>
    <message>
        <source>再帰的バックトラック法</source>
        <translation>Recursive backtracker</translation>
    </message>
    <message>
        <source>アルダス・ブローダー法</source>
        <translation>Aldous–Broder</translation>
    </message>
    <message>
        <source>ウィルソン法</source>
        <translation>Wilson</translation>
    </message>
    <message>
        <source>プリム法</source>
        <translation>Prim</translation>
    </message>
    <message>
        <source>簡易プリム法</source>
        <translation>Simplified Prim</translation>
    </message>
    <message>
        <source>クラスカル法</source>
        <translation>Kruskal</translation>
    </message>
    <message>
        <source>成長木法</source>
        <translation>Growing tree</translation>
    </message>
    <message>
        <source>ハント・アンド・キル法</source>
        <translation>Hunt-and-kill</translation>
    </message>
    <message>
        <source>エラー法</source>
        <translation>Eller</translation>
    </message>
    <message>
        <source>二分木法</source>
        <translation>Binary tree</translation>
    </message>
    <message>
        <source>サイドワインダー法</source>
        <translation>Sidewinder</translation>
    </message>
    <message>
        <source>再帰分割法</source>
        <translation>Recursive division</translation>
    </message>
    <message>
        <source>すべてを壁にし、壁ごとにでたらめな重さを決める</source>
        <translation>Make everything wall and give every wall a random weight</translation>
    </message>
    <message>
        <source>部屋をひとつ木に入れ、その隣を候補（赤）にする</source>
        <translation>Put one room in the tree and make its neighbours candidates (red)</translation>
    </message>
    <message>
        <source>木にない部屋がある間:</source>
        <translation>While a room is not in the tree:</translation>
    </message>
    <message>
        <source>  木から外へ出る壁のうち、いちばん軽いものを取る</source>
        <translation>  take the lightest of the walls leading out of the tree</translation>
    </message>
    <message>
        <source>  その先がもう木の部屋なら、その壁は捨てて次へ</source>
        <translation>  if the room beyond is already in the tree, drop that wall and go on</translation>
    </message>
    <message>
        <source>  壁を開けて先の部屋を木に入れ、その隣を候補にする</source>
        <translation>  open the wall, put the room beyond in the tree and make its neighbours candidates</translation>
    </message>
    <message>
        <source>すべての部屋が木に入れば完成</source>
        <translation>Done when every room is in the tree</translation>
    </message>
    <message>
        <source>すべてを壁にし、%1 を木の最初の部屋にした</source>
        <translation>Made everything wall and made %1 the tree&apos;s first room</translation>
    </message>
    <message>
        <source>いちばん軽い壁を開けて、%1 の隣の %2 を木に入れた</source>
        <translation>Opened the lightest wall and put %2, beside %1, in the tree</translation>
    </message>
    <message>
        <source>両側とも木になった壁を捨て、次に軽い壁を開けて %1 の隣の %2 を木に入れた</source>
        <translation>Dropped walls with the tree on both sides, opened the next lightest and put %2, beside %1, in the tree</translation>
    </message>
    <message>
        <source>%1 の隣の %2 を木に入れ、すべての部屋が木に入った</source>
        <translation>Put %2, beside %1, in the tree: every room is in it</translation>
    </message>
    <message>
        <source>木の部屋</source>
        <translation>Rooms in the tree</translation>
    </message>
    <message>
        <source>候補の部屋</source>
        <translation>Candidate rooms</translation>
    </message>
    <message>
        <source>候補の壁</source>
        <translation>Candidate walls</translation>
    </message>
    <message>
        <source>木に隣り合う候補の部屋</source>
        <translation>Candidates beside the tree</translation>
    </message>
    <message>
        <source>木に入った部屋と通路</source>
        <translation>Rooms and passages in the tree</translation>
    </message>
    <message>
        <source>壁・まだ届いていない部屋</source>
        <translation>Walls, rooms not yet reached</translation>
    </message>
    <message>
        <source>いま木に入れた部屋</source>
        <translation>The room just put in the tree</translation>
    </message>
    <message>
        <source>一番上の行は、部屋を開けて西とつなぎ、一本の通路にする</source>
        <translation>Open the top row&apos;s rooms, each to the west, into one corridor</translation>
    </message>
    <message>
        <source>ほかの行では、左から部屋ごとに:</source>
        <translation>In the other rows, for each room from the left:</translation>
    </message>
    <message>
        <source>  部屋を開けてひと続きに加え、半々で東へ開ける</source>
        <translation>  open it and add it to the run; half and half open it east</translation>
    </message>
    <message>
        <source>  東へ開けないとき（行の東端でも）、ひと続きのどれかから北へ開けて閉じる</source>
        <translation>  when not opening east (and at the row&apos;s east end), open north from one room of the run and close it</translation>
    </message>
    <message>
        <source>%1 を開けて、一番上の通路を始めた</source>
        <translation>Opened %1 and began the top corridor</translation>
    </message>
    <message>
        <source>%1 を開けて、%3の %2 とつないだ</source>
        <translation>Opened %1 and joined it to %2 to the %3</translation>
    </message>
    <message>
        <source>%1 を開けて、%3の %2 へひと続きを伸ばした</source>
        <translation>Opened %1 and extended the run to %2 to the %3</translation>
    </message>
    <message>
        <source>ひと続きを閉じ、その中の %1 から%3の %2 へ開けた</source>
        <translation>Closed the run, opening from %1 in it to %2 to the %3</translation>
    </message>
    <message>
        <source>最後のひと続きを閉じ、%1 から%3の %2 へ開けて完成した</source>
        <translation>Closed the last run, opening from %1 to %2 to the %3: done</translation>
    </message>
    <message>
        <source>ひと続きの部屋</source>
        <translation>Rooms of the run</translation>
    </message>
    <message>
        <source>閉じたひと続き</source>
        <translation>Runs closed</translation>
    </message>
    <message>
        <source>すべてを壁にし、部屋をひとつ木に入れ、その隣を候補（赤）にする</source>
        <translation>Make everything wall, put one room in the tree and make its neighbours candidates (red)</translation>
    </message>
    <message>
        <source>候補の部屋がある間:</source>
        <translation>While there are candidates:</translation>
    </message>
    <message>
        <source>  候補をでたらめにひとつ選ぶ</source>
        <translation>  choose a candidate at random</translation>
    </message>
    <message>
        <source>  隣にある木の部屋をひとつ選び、間の壁を開ける</source>
        <translation>  choose one of its neighbours in the tree and open the wall between</translation>
    </message>
    <message>
        <source>  選んだ部屋を木に入れ、まだ候補でない隣を候補にする</source>
        <translation>  put the chosen room in the tree and make its other neighbours candidates</translation>
    </message>
    <message>
        <source>候補がなくなれば完成</source>
        <translation>Done when no candidate is left</translation>
    </message>
    <message>
        <source>候補の %2 を選び、木の %1 との間を開けて木に入れた</source>
        <translation>Chose the candidate %2, opened it to %1 in the tree and put it in</translation>
    </message>
    <message>
        <source>最後の候補 %2 を、木の %1 との間を開けて木に入れた</source>
        <translation>Opened the last candidate, %2, to %1 in the tree and put it in</translation>
    </message>
    <message>
        <source>壁・まだ候補でない部屋</source>
        <translation>Walls, rooms not yet candidates</translation>
    </message>
    <message>
        <source>深さ優先探索</source>
        <translation>Depth-first search</translation>
    </message>
    <message>
        <source>幅優先探索</source>
        <translation>Breadth-first search</translation>
    </message>
    <message>
        <source>A*探索</source>
        <translation>A* search</translation>
    </message>
    <message>
        <source>左手法</source>
        <translation>Left-hand wall follower</translation>
    </message>
    <message>
        <source>右手法</source>
        <translation>Right-hand wall follower</translation>
    </message>
    <message>
        <source>行き止まり埋め</source>
        <translation>Dead-end filling</translation>
    </message>
    <message>
        <source>トレモー法</source>
        <translation>Trémaux&apos;s algorithm</translation>
    </message>
    <message>
        <source>部屋</source>
        <translation>Rooms</translation>
    </message>
    <message>
        <source>行き止まりの割合</source>
        <translation>Share of dead ends</translation>
    </message>
    <message>
        <source>曲がり角</source>
        <translation>Turns</translation>
    </message>
    <message>
        <source>曲がり角の割合</source>
        <translation>Share of turns</translation>
    </message>
    <message>
        <source>直線の通路</source>
        <translation>Straight corridors</translation>
    </message>
    <message>
        <source>直線の通路の割合</source>
        <translation>Share of straight corridors</translation>
    </message>
    <message>
        <source>三叉路</source>
        <translation>Junctions</translation>
    </message>
    <message>
        <source>三叉路の割合</source>
        <translation>Share of junctions</translation>
    </message>
    <message>
        <source>十字路</source>
        <translation>Crossings</translation>
    </message>
    <message>
        <source>十字路の割合</source>
        <translation>Share of crossings</translation>
    </message>
    <message>
        <source>経路の長さ</source>
        <translation>Route length</translation>
    </message>
    <message>
        <source>経路の割合</source>
        <translation>Share of the route</translation>
    </message>
    <message>
        <source>最長の道 (直径)</source>
        <translation>Longest path (diameter)</translation>
    </message>
    <message>
        <source>手数</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>その他の通路</source>
        <translation>Other corridors</translation>
    </message>
    <message>
        <source>その他の通路の割合</source>
        <translation>Share of other corridors</translation>
    </message>
    <message>
        <source>すべてを壁にし、部屋をひとつ選んで迷路に入れる</source>
        <translation>Make everything wall and put one room in the maze</translation>
    </message>
    <message>
        <source>迷路にない部屋がある間:</source>
        <translation>While a room is not in the maze:</translation>
    </message>
    <message>
        <source>  迷路にない最初の部屋から、赤い道を歩き始める</source>
        <translation>  start a red path from the first room not in the maze</translation>
    </message>
    <message>
        <source>  隣の部屋をでたらめにひとつ選んで歩く</source>
        <translation>  walk to a neighbouring room chosen at random</translation>
    </message>
    <message>
        <source>  迷路に着いたら、赤い道を迷路に加える</source>
        <translation>  on reaching the maze, add the red path to it</translation>
    </message>
    <message>
        <source>すべての部屋が迷路に入れば完成</source>
        <translation>Done when every room is in the maze</translation>
    </message>
    <message>
        <source>すべてを壁にし、%1 を迷路の最初の部屋にした</source>
        <translation>Made everything wall and made %1 the maze&apos;s first room</translation>
    </message>
    <message>
        <source>%1 から %2 へ赤い道を伸ばした</source>
        <translation>Extended the red path from %1 to %2</translation>
    </message>
    <message>
        <source>%1 から新しく歩き始め、%2 へ伸ばした</source>
        <translation>Began a new walk at %1 and extended it to %2</translation>
    </message>
    <message>
        <source>%1 から迷路の %2 に着き、赤い道を迷路に加えた</source>
        <translation>Reached %2 in the maze from %1 and added the red path to the maze</translation>
    </message>
    <message>
        <source>%1 から迷路の %2 に着き、すべての部屋が迷路に入った</source>
        <translation>Reached %2 in the maze from %1: every room is in the maze</translation>
    </message>
    <message>
        <source>迷路の部屋</source>
        <translation>Rooms in the maze</translation>
    </message>
    <message>
        <source>つないだ道</source>
        <translation>Paths joined</translation>
    </message>
    <message>
        <source>消した輪</source>
        <translation>Loops erased</translation>
    </message>
    <message>
        <source>歩いている赤い道</source>
        <translation>The red path walking</translation>
    </message>
    <message>
        <source>迷路に入った部屋と通路</source>
        <translation>Rooms and passages in the maze</translation>
    </message>
    <message>
        <source>壁・迷路にない部屋</source>
        <translation>Walls, rooms not in the maze</translation>
    </message>
    <message>
        <source>赤い道の先</source>
        <translation>The end of the red path</translation>
    </message>
    <message>
        <source>スタートの部屋を候補に入れる</source>
        <translation>Put the start room among the candidates</translation>
    </message>
    <message>
        <source>候補がある間:</source>
        <translation>While there are candidates:</translation>
    </message>
    <message>
        <source>  歩数と、ゴールまでの見込みの和が最小の候補を取り出す</source>
        <translation>  take the candidate whose steps plus estimate to the goal are least</translation>
    </message>
    <message>
        <source>  それがゴールなら、来た向きをたどって経路を描く</source>
        <translation>  if it is the goal, trace back the ways it came and draw the route</translation>
    </message>
    <message>
        <source>  隣の部屋を、歩数と見込みをつけて候補に入れる</source>
        <translation>  put its neighbours among the candidates with their steps and estimates</translation>
    </message>
    <message>
        <source>候補がなくなれば、ゴールへの道はない</source>
        <translation>When no candidate is left, there is no way to the goal</translation>
    </message>
    <message>
        <source>スタートの %1 を取り出し、隣を候補に入れた</source>
        <translation>Took the start, %1, and put its neighbours among the candidates</translation>
    </message>
    <message>
        <source>歩数と見込みの和が最小の %1 を取り出し、隣を候補に入れた</source>
        <translation>Took %1, least in steps plus estimate, and put its neighbours among the candidates</translation>
    </message>
    <message>
        <source>ゴールの %1 を取り出した。来た向きをたどって最短の経路を描いた</source>
        <translation>Took the goal, %1, and traced back a shortest route</translation>
    </message>
    <message>
        <source>候補がなくなり、ゴールへの道はなかった</source>
        <translation>No candidate left: there was no way to the goal</translation>
    </message>
    <message>
        <source>届いた部屋</source>
        <translation>Rooms reached</translation>
    </message>
    <message>
        <source>取り出した部屋</source>
        <translation>Rooms taken</translation>
    </message>
    <message>
        <source>経路の部屋</source>
        <translation>Rooms on the route</translation>
    </message>
    <message>
        <source>見つけた最短の経路</source>
        <translation>The shortest route found</translation>
    </message>
    <message>
        <source>いま取り出した部屋</source>
        <translation>The room just taken</translation>
    </message>
    <message>
        <source>  初めて入った部屋なら、その部屋と来た壁を開ける</source>
        <translation>  if a room is entered for the first time, open it and the wall it came through</translation>
    </message>
    <message>
        <source>%1 から初めての %2 へ入ったので、%2 と間の壁を開けた</source>
        <translation>Went from %1 into %2 for the first time, so opened %2 and the wall between</translation>
    </message>
    <message>
        <source>スタートの部屋を待ち行列に入れる</source>
        <translation>Put the start room in the queue</translation>
    </message>
    <message>
        <source>待ち行列に部屋がある間:</source>
        <translation>While the queue holds rooms:</translation>
    </message>
    <message>
        <source>  いちばん先に入れた部屋を取り出し、試した印をつける</source>
        <translation>  take the room put in first and mark it tried</translation>
    </message>
    <message>
        <source>  隣のまだ届いていない部屋に、来た向きを書いて待ち行列に入れる</source>
        <translation>  write on each neighbour not yet reached the way it came, and put it in the queue</translation>
    </message>
    <message>
        <source>  ゴールに届いたら、来た向きをたどって経路を描く</source>
        <translation>  on reaching the goal, trace back the ways they came and draw the route</translation>
    </message>
    <message>
        <source>待ち行列が空になれば、ゴールへの道はない</source>
        <translation>When the queue is empty, there is no way to the goal</translation>
    </message>
    <message>
        <source>スタートの %1 を取り出し、隣の部屋を待ち行列に入れた</source>
        <translation>Took the start, %1, and put its neighbours in the queue</translation>
    </message>
    <message>
        <source>%1 を取り出し、まだ届いていない隣を待ち行列に入れた</source>
        <translation>Took %1 and put its neighbours not yet reached in the queue</translation>
    </message>
    <message>
        <source>%1 の隣のゴール %2 に届いた。来た向きをたどって最短の経路を描いた</source>
        <translation>Reached the goal, %2, beside %1, and traced back a shortest route</translation>
    </message>
    <message>
        <source>待ち行列が空になり、ゴールへの道はなかった</source>
        <translation>The queue is empty: there was no way to the goal</translation>
    </message>
    <message>
        <source>取り出した部屋（スタートから近い順）</source>
        <translation>Rooms taken (nearest the start first)</translation>
    </message>
    <message>
        <source>スタートとゴールのほかの行き止まりを、端から探す</source>
        <translation>Look for the dead ends other than the start and the goal, from one end</translation>
    </message>
    <message>
        <source>行き止まりがある間:</source>
        <translation>While there are dead ends:</translation>
    </message>
    <message>
        <source>  その部屋を埋める（試した印）</source>
        <translation>  fill the room (marked tried)</translation>
    </message>
    <message>
        <source>  埋めたことで隣が行き止まりになれば、次はそこを埋める</source>
        <translation>  if that makes its neighbour a dead end, fill that next</translation>
    </message>
    <message>
        <source>行き止まりがなくなれば、残った道でゴールまでの経路を描く</source>
        <translation>When no dead end is left, draw the route to the goal along what is left</translation>
    </message>
    <message>
        <source>行き止まりを探し、最初に見つけた %1 を埋めた</source>
        <translation>Looked for dead ends and filled %1, the first found</translation>
    </message>
    <message>
        <source>行き止まりの %1 を埋めた</source>
        <translation>Filled %1, a dead end</translation>
    </message>
    <message>
        <source>%1 を埋めたので、隣の %2 が行き止まりになった</source>
        <translation>Filling %1 made %2 beside it a dead end</translation>
    </message>
    <message>
        <source>行き止まりがなくなった。残った道でゴールまでの経路を描いた</source>
        <translation>No dead end is left; drew the route to the goal along what is left</translation>
    </message>
    <message>
        <source>行き止まりがなくなったが、ゴールへの道はなかった</source>
        <translation>No dead end is left, but there was no way to the goal</translation>
    </message>
    <message>
        <source>見た部屋</source>
        <translation>Rooms looked at</translation>
    </message>
    <message>
        <source>埋めた行き止まり</source>
        <translation>Dead ends filled</translation>
    </message>
    <message>
        <source>まだ埋めていない通路</source>
        <translation>Passages not filled</translation>
    </message>
    <message>
        <source>残った道から描いた経路</source>
        <translation>The route drawn along what is left</translation>
    </message>
    <message>
        <source>次に埋める部屋</source>
        <translation>The room to fill next</translation>
    </message>
    <message>
        <source>スタートの部屋から始める</source>
        <translation>Begin at the start room</translation>
    </message>
    <message>
        <source>ゴールに着くまで繰り返す:</source>
        <translation>Until the goal is reached:</translation>
    </message>
    <message>
        <source>  決まった順に、来た道でもなく、まだ入っていない隣を探す</source>
        <translation>  in a fixed order, look for a neighbour not yet entered, other than the way it came</translation>
    </message>
    <message>
        <source>  あれば、そこへ進んで赤い道を伸ばす</source>
        <translation>  if there is one, go there and lengthen the red path</translation>
    </message>
    <message>
        <source>  なければ、いまの部屋に試した印をつけて一つ戻る</source>
        <translation>  if not, mark the room tried and go back one</translation>
    </message>
    <message>
        <source>ゴールに着けば、赤い道が経路</source>
        <translation>At the goal, the red path is the route</translation>
    </message>
    <message>
        <source>スタートの %1 から探し始め、%2 へ進んだ</source>
        <translation>Began the search at the start, %1, and went on to %2</translation>
    </message>
    <message>
        <source>%1 から %2 へ進んだ</source>
        <translation>Went from %1 to %2</translation>
    </message>
    <message>
        <source>%1 から先はすべて試したので、%2 へ戻った</source>
        <translation>Everything beyond %1 is tried, so went back to %2</translation>
    </message>
    <message>
        <source>%1 からゴールの %2 に着いた。赤い道が経路</source>
        <translation>Reached the goal, %2, from %1: the red path is the route</translation>
    </message>
    <message>
        <source>すべて試したが、ゴールへの道はなかった</source>
        <translation>Everything is tried, and there was no way to the goal</translation>
    </message>
    <message>
        <source>入った部屋</source>
        <translation>Rooms entered</translation>
    </message>
    <message>
        <source>スタートからいまの部屋までの赤い道</source>
        <translation>The red path from the start to the room now</translation>
    </message>
    <message>
        <source>試して戻った部屋</source>
        <translation>Rooms tried and left</translation>
    </message>
    <message>
        <source>いまいる部屋</source>
        <translation>The room now</translation>
    </message>
    <message>
        <source>スタートから歩き、通った道には印をつけていく</source>
        <translation>Walk from the start, marking each passage walked</translation>
    </message>
    <message>
        <source>ゴールに着くまで:</source>
        <translation>Until the goal is reached:</translation>
    </message>
    <message>
        <source>  印のない道で初めての部屋に来たら、印のない道を選んで進む</source>
        <translation>  reaching a new room by an unmarked passage, go on by an unmarked passage</translation>
    </message>
    <message>
        <source>  印のない道で来た部屋が前に来た部屋か行き止まりなら、引き返す</source>
        <translation>  if a room reached by an unmarked passage was visited before or is a dead end, turn back</translation>
    </message>
    <message>
        <source>  印のある道で戻ったら、印のない道、なければ印一つの道を進む</source>
        <translation>  back by a marked passage, go on by an unmarked one, or else by one marked once</translation>
    </message>
    <message>
        <source>  印が二つの道は通らない。進める道がなければ、ゴールへの道はない</source>
        <translation>  never take a passage marked twice; with no way on, there is no way to the goal</translation>
    </message>
    <message>
        <source>ゴールに着けば、印が一つの道が経路</source>
        <translation>At the goal, the passages marked once are the route</translation>
    </message>
    <message>
        <source>スタートの %1 から %2 へ進み、通った道に印をつけた</source>
        <translation>Went from the start, %1, to %2 and marked the passage</translation>
    </message>
    <message>
        <source>%1 から初めての %2 へ進み、通った道に印をつけた</source>
        <translation>Went from %1 to %2, new, and marked the passage</translation>
    </message>
    <message>
        <source>%1 から %2 へ進んだが、前に来た部屋なので引き返す</source>
        <translation>Went from %1 to %2, visited before, so turns back</translation>
    </message>
    <message>
        <source>%1 から %2 へ進んだが、行き止まりなので引き返す</source>
        <translation>Went from %1 to %2, a dead end, so turns back</translation>
    </message>
    <message>
        <source>%1 から %2 へ戻り、道に二つ目の印をつけた</source>
        <translation>Went back from %1 to %2 and marked the passage a second time</translation>
    </message>
    <message>
        <source>%1 からゴールの %2 に着いた。印が一つの道が経路</source>
        <translation>Reached the goal, %2, from %1: the passages marked once are the route</translation>
    </message>
    <message>
        <source>どの道も印が二つになり、ゴールへの道はなかった</source>
        <translation>Every passage is marked twice: there was no way to the goal</translation>
    </message>
    <message>
        <source>印が一つの道（経路の候補）</source>
        <translation>Passages marked once (the route to be)</translation>
    </message>
    <message>
        <source>印が二つの道と、あきらめた部屋</source>
        <translation>Passages marked twice, and rooms given up</translation>
    </message>
    <message>
        <source>まだ通っていない通路</source>
        <translation>Passages not yet walked</translation>
    </message>
    <message>
        <source>スタートで、左手を壁につける</source>
        <translation>At the start, put the left hand on the wall</translation>
    </message>
    <message>
        <source>  左手の側から順に、左、前、右、後ろで最初に開いている方へ進む</source>
        <translation>  go the first open way of left, ahead, right and back, in that order</translation>
    </message>
    <message>
        <source>  経路にある部屋へ戻ったら、その間の寄り道を経路から外す</source>
        <translation>  back at a room on the route, take the detour since then off the route</translation>
    </message>
    <message>
        <source>  最初と同じ部屋で同じ向きになったら、島を回っているので止める</source>
        <translation>  facing the same way in the first room again, it is circling an island: stop</translation>
    </message>
    <message>
        <source>ゴールに着けば、残った道が経路</source>
        <translation>At the goal, what is left is the route</translation>
    </message>
    <message>
        <source>スタートで、右手を壁につける</source>
        <translation>At the start, put the right hand on the wall</translation>
    </message>
    <message>
        <source>  右手の側から順に、右、前、左、後ろで最初に開いている方へ進む</source>
        <translation>  go the first open way of right, ahead, left and back, in that order</translation>
    </message>
    <message>
        <source>スタートの %1 で左手を壁につけ、%2 へ進んだ</source>
        <translation>Put the left hand on the wall at the start, %1, and went on to %2</translation>
    </message>
    <message>
        <source>左手を壁につけたまま、%1 から %2 へ進んだ</source>
        <translation>With the left hand on the wall, went from %1 to %2</translation>
    </message>
    <message>
        <source>%1 から経路にあった %2 へ戻り、寄り道を経路から外した</source>
        <translation>Came back from %1 to %2 on the route and took the detour off it</translation>
    </message>
    <message>
        <source>%1 からゴールの %2 に着いた。残った道が経路</source>
        <translation>Reached the goal, %2, from %1: what is left is the route</translation>
    </message>
    <message>
        <source>%2 で最初と同じ向きに戻った。島を回っていたので止めた</source>
        <translation>Back at %2 facing the first way: it was circling an island, so stopped</translation>
    </message>
    <message>
        <source>スタートの %1 から進める道がなかった</source>
        <translation>There was no way on from the start, %1</translation>
    </message>
    <message>
        <source>スタートの %1 で右手を壁につけ、%2 へ進んだ</source>
        <translation>Put the right hand on the wall at the start, %1, and went on to %2</translation>
    </message>
    <message>
        <source>右手を壁につけたまま、%1 から %2 へ進んだ</source>
        <translation>With the right hand on the wall, went from %1 to %2</translation>
    </message>
    <message>
        <source>歩いた手数</source>
        <translation>Moves walked</translation>
    </message>
    <message>
        <source>スタートからの道（寄り道を除く）</source>
        <translation>The way from the start (detours left out)</translation>
    </message>
    <message>
        <source>寄り道して戻った部屋</source>
        <translation>Rooms of detours</translation>
    </message>
    <message>
        <source>  自分の赤い道に戻ったら、そこから先（できた輪）を消す</source>
        <translation>  if it comes back onto its own red path, erase what lies beyond (the loop)</translation>
    </message>
    <message>
        <source>%1 から自分の赤い道の %2 に戻ったので、%2 から先を消した</source>
        <translation>Came back from %1 onto its own red path at %2, so erased the path beyond %2</translation>
    </message>
</context>
<context>
    <name>mazegen</name>
    <message>
        <source>animating</source>
        <translation>animating</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>wrote %1: %2 frames at %3 a second, the last held %4 s</source>
        <translation>wrote %1: %2 frames at %3 a second, the last held %4 s</translation>
    </message>
    <message>
        <source>1 puzzle</source>
        <translation>1 puzzle</translation>
    </message>
    <message>
        <source>%1 puzzles</source>
        <translation>%1 puzzles</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 page</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 pages</translation>
    </message>
    <message>
        <source>not enough memory for %1</source>
        <translation>not enough memory for %1</translation>
    </message>
    <message>
        <source>end %1,%2 is no room of %3</source>
        <translation>end %1,%2 is no room of %3</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>number %1</translation>
    </message>
    <message>
        <source>no maze could be made on %1</source>
        <translation>no maze could be made on %1</translation>
    </message>
    <message>
        <source>writing</source>
        <translation>writing</translation>
    </message>
    <message>
        <source>wrote %1: %2 on %3, answers on %4</source>
        <translation>wrote %1: %2 on %3, answers on %4</translation>
    </message>
    <message>
        <source>%1 [%2] %3% (%4 of %5 mazes)</source>
        <translation>%1 [%2] %3% (%4 of %5 mazes)</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrupted</translation>
    </message>
    <message>
        <source>comparing</source>
        <translation>comparing</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>%1 has nothing dark to make rooms of at %2</source>
        <translation>%1 has nothing dark to make rooms of at %2</translation>
    </message>
    <message>
        <source>text &quot;%1&quot; draws no rooms at %2</source>
        <translation>text &quot;%1&quot; draws no rooms at %2</translation>
    </message>
    <message>
        <source>the mask keeps one room only at %1; a maze needs two</source>
        <translation>the mask keeps one room only at %1; a maze needs two</translation>
    </message>
    <message>
        <source>the mask falls into %1 pieces; the largest, of %2 rooms, is used</source>
        <translation>the mask falls into %1 pieces; the largest, of %2 rooms, is used</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 GiB</translation>
    </message>
    <message>
        <source>%1 needs about %2 of memory, and %3 is available</source>
        <translation>%1 needs about %2 of memory, and %3 is available</translation>
    </message>
    <message>
        <source>; most of it is the pictures at %1 pixels a cell (with --cell 1 about %2)</source>
        <translation>; most of it is the pictures at %1 pixels a cell (with --cell 1 about %2)</translation>
    </message>
    <message>
        <source>; most of it is the animation&apos;s frames at %1 pixels a cell (with --cell 1 about %2)</source>
        <translation>; most of it is the animation&apos;s frames at %1 pixels a cell (with --cell 1 about %2)</translation>
    </message>
    <message>
        <source>cannot write -: %1</source>
        <translation>cannot write -: %1</translation>
    </message>
    <message>
        <source>solving</source>
        <translation>solving</translation>
    </message>
    <message>
        <source>searching</source>
        <translation>searching</translation>
    </message>
    <message>
        <source>number %1: the hardest of %2 to %3, route %4 cells, %5 dead ends</source>
        <translation>number %1: the hardest of %2 to %3, route %4 cells, %5 dead ends</translation>
    </message>
    <message>
        <source>unknown method &quot;%1&quot; (%2)</source>
        <translation>unknown method &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>size &quot;%1&quot; is not COLSxROWS</source>
        <translation>size &quot;%1&quot; is not COLSxROWS</translation>
    </message>
    <message>
        <source>size %1 is below %2x%2</source>
        <translation>size %1 is below %2x%2</translation>
    </message>
    <message>
        <source>size %1 is above %2x%2</source>
        <translation>size %1 is above %2x%2</translation>
    </message>
    <message>
        <source>size &quot;%1&quot; is not a number of rings</source>
        <translation>size &quot;%1&quot; is not a number of rings</translation>
    </message>
    <message>
        <source>size %1 is below %2 rings</source>
        <translation>size %1 is below %2 rings</translation>
    </message>
    <message>
        <source>size %1 is above %2 rings</source>
        <translation>size %1 is above %2 rings</translation>
    </message>
    <message>
        <source>shape &quot;%1&quot; is not square, hex, triangle or circle</source>
        <translation>shape &quot;%1&quot; is not square, hex, triangle or circle</translation>
    </message>
    <message>
        <source>--mask needs a picture file</source>
        <translation>--mask needs a picture file</translation>
    </message>
    <message>
        <source>--text needs something to draw</source>
        <translation>--text needs something to draw</translation>
    </message>
    <message>
        <source>walls &quot;%1&quot; are not cells or lines</source>
        <translation>walls &quot;%1&quot; are not cells or lines</translation>
    </message>
    <message>
        <source>%1 mazes have walls of lines only: no --walls cells</source>
        <translation>%1 mazes have walls of lines only: no --walls cells</translation>
    </message>
    <message>
        <source>number &quot;%1&quot; is not 0 to %2</source>
        <translation>number &quot;%1&quot; is not 0 to %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no known extension (.png, .svg, .pdf, .txt, .json, or - for text on standard output)</source>
        <translation>&quot;%1&quot; has no known extension (.png, .svg, .pdf, .txt, .json, or - for text on standard output)</translation>
    </message>
    <message>
        <source>cell size &quot;%1&quot; is not 1 to %2 pixels</source>
        <translation>cell size &quot;%1&quot; is not 1 to %2 pixels</translation>
    </message>
    <message>
        <source>number of mazes &quot;%1&quot; is not 1 to %2</source>
        <translation>number of mazes &quot;%1&quot; is not 1 to %2</translation>
    </message>
    <message>
        <source>unknown solver &quot;%1&quot; (%2)</source>
        <translation>unknown solver &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>braid &quot;%1&quot; is not 0 to 100 percent</source>
        <translation>braid &quot;%1&quot; is not 0 to 100 percent</translation>
    </message>
    <message>
        <source>ends &quot;%1&quot; are not corners, farthest, border or X1,Y1:X2,Y2</source>
        <translation>ends &quot;%1&quot; are not corners, farthest, border or X1,Y1:X2,Y2</translation>
    </message>
    <message>
        <source>ends %1 are one room; a route needs two</source>
        <translation>ends %1 are one room; a route needs two</translation>
    </message>
    <message>
        <source>number of puzzles &quot;%1&quot; is not 1 to %2</source>
        <translation>number of puzzles &quot;%1&quot; is not 1 to %2</translation>
    </message>
    <message>
        <source>per page &quot;%1&quot; is not 1, 2, 4 or 6</source>
        <translation>per page &quot;%1&quot; is not 1, 2, 4 or 6</translation>
    </message>
    <message>
        <source>paper &quot;%1&quot; is not A4, B5 or Letter</source>
        <translation>paper &quot;%1&quot; is not A4, B5 or Letter</translation>
    </message>
    <message>
        <source>--animate writes .gif, .webm or .mp4, not &quot;%1&quot;</source>
        <translation>--animate writes .gif, .webm or .mp4, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>duration &quot;%1&quot; is not 0.1 to 600 seconds</source>
        <translation>duration &quot;%1&quot; is not 0.1 to 600 seconds</translation>
    </message>
    <message>
        <source>frame rate &quot;%1&quot; is not 1 to 60 a second</source>
        <translation>frame rate &quot;%1&quot; is not 1 to 60 a second</translation>
    </message>
    <message>
        <source>frame &quot;%1&quot; is not WIDTHxHEIGHT, even, 2 to 8192 pixels</source>
        <translation>frame &quot;%1&quot; is not WIDTHxHEIGHT, even, 2 to 8192 pixels</translation>
    </message>
    <message>
        <source>生成法: %1 (日本語の名前でも可)</source>
        <translation>the method: %1 (or its Japanese name)</translation>
    </message>
    <message>
        <source>マスの数。奇数に切り下げます (7x7 から 16383x16383)。--compare では既定 59x37。hex と triangle、--mask と --text では部屋の数 (横x縦、3x3 から 8191x8191)、circle では輪の数 (4 から 1000)</source>
        <translation>the grid in cells, rounded down to odd numbers (7x7 to 16383x16383); 59x37 by default with --compare. Rooms (across x down, 3x3 to 8191x8191) with hex and triangle, --mask and --text; rings (4 to 1000) with circle</translation>
    </message>
    <message>
        <source>迷路番号 (0 から 9999999999)。ないときは新しく選んで標準エラーに出します。--compare では最初の番号 (既定 1)</source>
        <translation>the maze number (0 to 9999999999); without it a fresh one is drawn and said on standard error. With --compare, the first number (1 by default)</translation>
    </message>
    <message>
        <source>問題 (経路なし) を書きます。拡張子で形式を選びます: .png .svg .pdf .txt、- は標準出力へテキストで。.json は迷路をグラフとして (部屋、通路、経路) 書きます</source>
        <translation>write the puzzle (no route); the extension chooses the format: .png .svg .pdf .txt, or - for text on standard output. .json writes the maze as a graph (rooms, passages, route)</translation>
    </message>
    <message>
        <source>解答 (経路を赤で) を書きます</source>
        <translation>write the answer (the route red)</translation>
    </message>
    <message>
        <source>PNG と動画の 1 マスの画素数 (1 から 100、動画は 40 まで、既定 10)</source>
        <translation>pixels a cell for PNG and animations (1 to 100, an animation up to 40; 10 by default)</translation>
    </message>
    <message>
        <source>部屋の並べ方: square (正方形のマス、既定)、hex (六角形)、triangle (三角形)、circle (同心円)</source>
        <translation>the arrangement of rooms: square (square cells, the default), hex (hexagons), triangle (triangles), circle (rings)</translation>
    </message>
    <message>
        <source>画像 (PNG、JPEG、SVG など) の暗いところを部屋にします。-s は部屋の数 (横x縦)</source>
        <translation>rooms where a picture (PNG, JPEG, SVG, ...) is dark; -s gives the rooms (across x down)</translation>
    </message>
    <message>
        <source>文字列 (日本語も可) を描いた形を部屋にします。-s は部屋の数 (横x縦)</source>
        <translation>rooms in the shape of a line of text (Japanese too); -s gives the rooms (across x down)</translation>
    </message>
    <message>
        <source>壁の描き方: cells (マスで、既定) か lines (部屋の間の細い線で)。正方形のほかはいつも線</source>
        <translation>how walls are drawn: cells (as cells, the default) or lines (thin lines between the rooms); always lines but on squares</translation>
    </message>
    <message>
        <source>できた迷路の統計を標準出力に出します</source>
        <translation>print the finished maze&apos;s statistics on standard output</translation>
    </message>
    <message>
        <source>--stats と --compare の結果を JSON で出します</source>
        <translation>print the results of --stats and --compare as JSON</translation>
    </message>
    <message>
        <source>すべての生成法で N 個ずつ迷路を作り、統計の平均と標準偏差を表にします</source>
        <translation>make N mazes with every method and tabulate the mean and standard deviation of each statistic</translation>
    </message>
    <message>
        <source>解き方: %2 (日本語の名前でも可)。既定はループのない迷路で depth-first、ループがあれば breadth-first</source>
        <translation>the solver: %2 (or its Japanese name); by default depth-first on a maze without loops, breadth-first with loops</translation>
    </message>
    <message>
        <source>-m の生成法 (既定 backtracker) の迷路 N 個をすべての解き方で解き、訪れた部屋、手数、経路の長さの平均と標準偏差、最短経路だった数を表にします</source>
        <translation>solve N mazes of the -m method (backtracker by default) with every solver and tabulate the mean and standard deviation of the rooms visited, the moves and the route&apos;s length, and how often the route was a shortest one</translation>
    </message>
    <message>
        <source>行き止まりをこの割合 (0 から 100) だけ開けて、ループのある迷路にします。解答は最短経路です</source>
        <translation>open this share (0 to 100) of the dead ends into loops; the answer is then a shortest route</translation>
    </message>
    <message>
        <source>経路の両端: corners (角から角、既定)、farthest (いちばん遠い二部屋)、border (外周の二部屋を乱数で)、X1,Y1:X2,Y2 (部屋の列と行、0 から。円では輪の中の位置と輪)</source>
        <translation>the ends of the route: corners (corner to corner, the default), farthest (the two rooms farthest apart), border (two rooms of the outer wall at random), X1,Y1:X2,Y2 (rooms by column and row from 0; on a circle the place in the ring and the ring)</translation>
    </message>
    <message>
        <source>両端の外壁に出入口を開け、S と G の印を付けます</source>
        <translation>open doors in the outer wall at the ends and mark them S and G</translation>
    </message>
    <message>
        <source>-n の番号から N 個の迷路を作り、経路がいちばん長いもの (同じなら行き止まりの少ないもの) を選んでその番号を標準エラーに出します</source>
        <translation>make N mazes from the -n number on, keep the one with the longest route (of equal ones, the fewest dead ends) and say its number on standard error</translation>
    </message>
    <message>
        <source>N 問の問題集を -o の PDF に作ります。番号は -n から順に、解答は後ろにまとめます</source>
        <translation>make a booklet of N puzzles into the PDF -o names, numbered from -n on, the answers at the back</translation>
    </message>
    <message>
        <source>問題集の 1 ページの問題数 (既定 1)</source>
        <translation>puzzles on a booklet page (1 by default)</translation>
    </message>
    <message>
        <source>問題集の用紙 (既定 A4)</source>
        <translation>the booklet&apos;s paper (A4 by default)</translation>
    </message>
    <message>
        <source>問題集の各ページの見出し</source>
        <translation>a title on every booklet page</translation>
    </message>
    <message>
        <source>迷路ができていく様子を、最初の模様から経路まで動画にします。拡張子で形式を選びます: .gif、.webm (VP9)、.mp4 (H.264)。最後の絵は 2 秒止めます</source>
        <translation>keep the run as an animation, from the start pattern to the route; the extension chooses the format: .gif, .webm (VP9) or .mp4 (H.264). The last picture is held for 2 seconds</translation>
    </message>
    <message>
        <source>動画の長さ (0.1 から 600 秒、既定 10)</source>
        <translation>the animation&apos;s length (0.1 to 600 seconds, 10 by default)</translation>
    </message>
    <message>
        <source>動画の 1 秒の枚数 (1 から 60、GIF は 50 まで、既定 20)</source>
        <translation>the animation&apos;s frames a second (1 to 60, a GIF up to 50; 20 by default)</translation>
    </message>
    <message>
        <source>動画 (.webm と .mp4) の画面の大きさ (偶数)。絵は縦横比を保って収めます。既定は絵の大きさ</source>
        <translation>a video&apos;s (.webm and .mp4) frame size, even; the picture is fitted into it keeping its proportions. By default the picture&apos;s size</translation>
    </message>
    <message>
        <source>動画で経路の探索を一手ずつ見せます</source>
        <translation>show the route search a move at a time in the animation</translation>
    </message>
    <message>
        <source>%1 and %2 do not go together</source>
        <translation>%1 and %2 do not go together</translation>
    </message>
    <message>
        <source>a mask</source>
        <translation>a mask</translation>
    </message>
    <message>
        <source>no size: %1</source>
        <translation>no size: %1</translation>
    </message>
    <message>
        <source>maze numbers %1 to %2 go beyond %3</source>
        <translation>maze numbers %1 to %2 go beyond %3</translation>
    </message>
    <message>
        <source>%1 needs square rows and columns; it does not run on %2</source>
        <translation>%1 needs square rows and columns; it does not run on %2</translation>
    </message>
    <message>
        <source>--compare runs every method: no -m</source>
        <translation>--compare runs every method: no -m</translation>
    </message>
    <message>
        <source>--compare and --stats do not go together</source>
        <translation>--compare and --stats do not go together</translation>
    </message>
    <message>
        <source>--compare writes no pictures: no -o or -a</source>
        <translation>--compare writes no pictures: no -o or -a</translation>
    </message>
    <message>
        <source>--per-page, --paper and --title go with --book</source>
        <translation>--per-page, --paper and --title go with --book</translation>
    </message>
    <message>
        <source>--hardest and --book do not go together</source>
        <translation>--hardest and --book do not go together</translation>
    </message>
    <message>
        <source>--compare does not go with --hardest or --book</source>
        <translation>--compare does not go with --hardest or --book</translation>
    </message>
    <message>
        <source>--compare makes perfect mazes corner to corner: no --braid, --ends or --openings</source>
        <translation>--compare makes perfect mazes corner to corner: no --braid, --ends or --openings</translation>
    </message>
    <message>
        <source>--book writes a PDF: -o FILE.pdf</source>
        <translation>--book writes a PDF: -o FILE.pdf</translation>
    </message>
    <message>
        <source>--book puts the answers at its back: no -a</source>
        <translation>--book puts the answers at its back: no -a</translation>
    </message>
    <message>
        <source>--book and --stats do not go together</source>
        <translation>--book and --stats do not go together</translation>
    </message>
    <message>
        <source>--compare-solvers does not go with --compare, --hardest or --book</source>
        <translation>--compare-solvers does not go with --compare, --hardest or --book</translation>
    </message>
    <message>
        <source>--compare-solvers and --stats do not go together</source>
        <translation>--compare-solvers and --stats do not go together</translation>
    </message>
    <message>
        <source>--compare-solvers runs every solver: no --solver</source>
        <translation>--compare-solvers runs every solver: no --solver</translation>
    </message>
    <message>
        <source>--compare-solvers writes no pictures: no -o or -a</source>
        <translation>--compare-solvers writes no pictures: no -o or -a</translation>
    </message>
    <message>
        <source>--duration, --fps, --frame and --watch-search go with --animate</source>
        <translation>--duration, --fps, --frame and --watch-search go with --animate</translation>
    </message>
    <message>
        <source>--animate does not go with --compare, --compare-solvers or --book</source>
        <translation>--animate does not go with --compare, --compare-solvers or --book</translation>
    </message>
    <message>
        <source>--frame sizes a video&apos;s frames: .webm or .mp4</source>
        <translation>--frame sizes a video&apos;s frames: .webm or .mp4</translation>
    </message>
    <message>
        <source>a GIF plays at most 50 frames a second</source>
        <translation>a GIF plays at most 50 frames a second</translation>
    </message>
    <message>
        <source>an animation takes at most %1 pixels a cell</source>
        <translation>an animation takes at most %1 pixels a cell</translation>
    </message>
    <message>
        <source>no method: -m %1</source>
        <translation>no method: -m %1</translation>
    </message>
    <message>
        <source>only one of the puzzle and the answer can go to standard output</source>
        <translation>only one of the puzzle and the answer can go to standard output</translation>
    </message>
    <message>
        <source>standard output carries the statistics or the text, not both</source>
        <translation>standard output carries the statistics or the text, not both</translation>
    </message>
    <message>
        <source>text is of square cells only: %1 goes to .png, .svg, .pdf or .json</source>
        <translation>text is of square cells only: %1 goes to .png, .svg, .pdf or .json</translation>
    </message>
    <message>
        <source>--json goes with --stats, --compare or --compare-solvers</source>
        <translation>--json goes with --stats, --compare or --compare-solvers</translation>
    </message>
    <message>
        <source>%1 rings</source>
        <translation>%1 rings</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>unknown option &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unexpected argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>迷路を作り、その画像や統計を出します。画面は要りません。
  mazegen -m METHOD -s COLSxROWS [-n NUMBER] [-o FILE] [-a FILE] [--cell PX] [--stats [--json]]
          [--braid PERCENT] [--ends corners|farthest|border|X1,Y1:X2,Y2] [--openings] [--hardest N]
  mazegen --animate FILE.gif|.webm|.mp4 -m METHOD -s COLSxROWS [-n NUMBER] [--duration SECONDS] [--fps N] [--cell PX] [--frame WxH] [--watch-search]
  mazegen --book N -o FILE.pdf -m METHOD -s COLSxROWS [-n NUMBER] [--per-page 1|2|4|6] [--paper A4|B5|Letter] [--title TEXT]
          [--shape hex|triangle|circle | --mask FILE | --text TEXT] [--walls cells|lines]
  mazegen --compare-solvers N [-m METHOD] [-s COLSxROWS] [-n NUMBER] [--braid PERCENT] [--json]
  mazegen --compare N [-s COLSxROWS] [-n NUMBER] [--json] [--shape SHAPE | --mask FILE | --text TEXT]
終了コード: 0 成功、1 ファイルを書けない、マスクを作れないかメモリが足りない、2 使い方の誤り</source>
        <translation>Makes a maze and its pictures or statistics; no display needed.
  mazegen -m METHOD -s COLSxROWS [-n NUMBER] [-o FILE] [-a FILE] [--cell PX] [--stats [--json]]
          [--braid PERCENT] [--ends corners|farthest|border|X1,Y1:X2,Y2] [--openings] [--hardest N]
  mazegen --animate FILE.gif|.webm|.mp4 -m METHOD -s COLSxROWS [-n NUMBER] [--duration SECONDS] [--fps N] [--cell PX] [--frame WxH] [--watch-search]
  mazegen --book N -o FILE.pdf -m METHOD -s COLSxROWS [-n NUMBER] [--per-page 1|2|4|6] [--paper A4|B5|Letter] [--title TEXT]
          [--shape hex|triangle|circle | --mask FILE | --text TEXT] [--walls cells|lines]
  mazegen --compare-solvers N [-m METHOD] [-s COLSxROWS] [-n NUMBER] [--braid PERCENT] [--json]
  mazegen --compare N [-s COLSxROWS] [-n NUMBER] [--json] [--shape SHAPE | --mask FILE | --text TEXT]
Exit status: 0 done, 1 a file could not be written, a mask could not be made or memory ran short, 2 a usage error</translation>
    </message>
    <message>
        <source>format &quot;%1&quot; is not png, svg, pdf, txt, json, gif, webm or mp4</source>
        <translation>format &quot;%1&quot; is not png, svg, pdf, txt, json, gif, webm or mp4</translation>
    </message>
    <message>
        <source>拡張子で形式の分からない名前 (/dev/stdout やパイプなど) に書く形式</source>
        <translation>the format to write a file in whose name has no known extension (/dev/stdout, a pipe)</translation>
    </message>
    <message>
        <source>--format %1 is no picture&apos;s format for &quot;%2&quot;</source>
        <translation>--format %1 is no picture&apos;s format for &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--format is for a file named without a known extension, such as /dev/stdout</source>
        <translation>--format is for a file named without a known extension, such as /dev/stdout</translation>
    </message>
    <message>
        <source>not enough memory for this work</source>
        <translation>not enough memory for this work</translation>
    </message>
</context>
<context>
    <name>pictures</name>
    <message>
        <source>なまえ ＿＿＿＿＿＿＿＿＿＿&#x3000;&#x3000;日付 ＿＿＿＿＿＿</source>
        <translation>Name __________________    Date ____________</translation>
    </message>
    <message>
        <source>解答</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>迷路の問題集</source>
        <translation>Maze Puzzles</translation>
    </message>
    <message>
        <source>文字の図は四角の盤の迷路でしか作れません（PNG・SVG・PDF なら作れます）</source>
        <translation>A text picture is made of square-board mazes only (PNG, SVG and PDF can be made)</translation>
    </message>
    <message>
        <source>六角形</source>
        <translation>hexagons</translation>
    </message>
    <message>
        <source>三角形</source>
        <translation>triangles</translation>
    </message>
    <message>
        <source>型抜き</source>
        <translation>shaped</translation>
    </message>
    <message>
        <source>円 %1 周</source>
        <translation>circle of %1 rings</translation>
    </message>
    <message>
        <source>&#x3000;解答</source>
        <translation>  Answer</translation>
    </message>
    <message>
        <source>問題集を作れませんでした</source>
        <translation>the booklet could not be made</translation>
    </message>
    <message>
        <source>この盤には迷路を作れません</source>
        <translation>no maze could be made on this layout</translation>
    </message>
    <message>
        <source>絵を作れませんでした</source>
        <translation>the picture could not be made</translation>
    </message>
    <message>
        <source>絵を作るメモリが足りません</source>
        <translation>not enough memory for the picture</translation>
    </message>
</context>
<context>
    <name>reasons</name>
    <message>
        <source>そのようなファイルやフォルダーはありません</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>途中にフォルダーでないものがあります</source>
        <translation>Not a directory</translation>
    </message>
    <message>
        <source>その名前はフォルダーです</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>書き込む権限がありません</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>その操作は許されていません</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>読み取り専用のファイルシステムです</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>ディスクに空きがありません</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>ディスクの割り当てを使い切りました</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>ファイルの名前が長すぎます</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>シンボリックリンクが多すぎるか、輪になっています</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <source>入出力のエラーが起きました</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>メモリが足りません</source>
        <translation>Cannot allocate memory</translation>
    </message>
    <message>
        <source>実行中のプログラムのファイルです</source>
        <translation>Text file busy</translation>
    </message>
    <message>
        <source>ファイルが使用中です</source>
        <translation>Device or resource busy</translation>
    </message>
    <message>
        <source>書き込める相手がいません</source>
        <translation>No such device or address</translation>
    </message>
    <message>
        <source>読み手が先に閉じました</source>
        <translation>Broken pipe</translation>
    </message>
    <message>
        <source>戻って書き直せない出力です</source>
        <translation>Illegal seek</translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>ファイルシステムをまたいでは置き換えられません</source>
        <translation>Invalid cross-device link</translation>
    </message>
</context>
</TS>
