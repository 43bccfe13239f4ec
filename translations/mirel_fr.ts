<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CMatrixDlg</name>
    <message>
        <source>There must be a nonzero entry in the top row</source>
        <extracomment>Message box text when both top entries of A are 0, so that no bottom row gives a nonzero determinant. The box grows to fit it.</extracomment>
        <translation>La ligne du haut doit contenir un coefficient non nul</translation>
    </message>
    <message>
        <source>You must specify the entry on the same diagonal as a zero</source>
        <extracomment>Message box text when a top entry of A is 0 and the bottom entry on its diagonal (bottom right for top left, bottom left for top right) was not picked. The box grows to fit it.</extracomment>
        <translation>Indiquez le coefficient situé sur la même diagonale que le zéro</translation>
    </message>
</context>
<context>
    <name>CommandAnnouncement</name>
    <message>
        <source>blank</source>
        <extracomment>Said for a list that a command emptied, as a screen reader says an empty control.</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the titles of two groups of result fields that a command changed, as in &quot;Powers of A and Action On Vectors&quot;; %1 may itself be such a pair.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 updated</source>
        <extracomment>Said after a command that changed the result fields of these groups; %1 is one or more group titles, as in &quot;Powers of A and Action On Vectors updated&quot;.</extracomment>
        <translation>Mis à jour : %1</translation>
    </message>
</context>
<context>
    <name>FailedStart</name>
    <message>
        <source>the platform &quot;%1&quot; named by QT_QPA_PLATFORM did not start</source>
        <extracomment>Why no window can open; %1 is the value of the variable QT_QPA_PLATFORM, which stays as it is.</extracomment>
        <translation>la plateforme « %1 » indiquée par QT_QPA_PLATFORM n’a pas démarré</translation>
    </message>
    <message>
        <source>neither the Wayland display &quot;%1&quot; nor the X display &quot;%2&quot; can be reached</source>
        <extracomment>Why no window can open; %1 is a Wayland display&apos;s name, %2 an X display&apos;s.</extracomment>
        <translation>ni l’affichage Wayland « %1 » ni l’affichage X « %2 » ne sont joignables</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; cannot be reached</source>
        <extracomment>Why no window can open; %1 is a Wayland display&apos;s name, such as wayland-0.</extracomment>
        <translation>l’affichage Wayland « %1 » est injoignable</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; cannot be reached</source>
        <extracomment>Why no window can open; %1 is an X display&apos;s name, such as :0.</extracomment>
        <translation>l’affichage X « %1 » est injoignable</translation>
    </message>
    <message>
        <source>no display is set (over SSH, use ssh -X)</source>
        <extracomment>Why no window can open; &quot;ssh -X&quot; is a command and stays as it is.</extracomment>
        <translation>aucun affichage n’est défini (par SSH, utilisez ssh -X)</translation>
    </message>
    <message>
        <source>%1 could not open a window on the desktop: %2.</source>
        <extracomment>The line a program that cannot start prints; %1 is the program&apos;s name, %2 one of the reasons, which follow the colon as the language writes a sentence there.</extracomment>
        <translation>%1 n’a pas pu ouvrir de fenêtre sur le bureau : %2.</translation>
    </message>
</context>
<context>
    <name>MatrixDialog</name>
    <message>
        <source>Done</source>
        <extracomment>Button that closes the window and ends the program; it must fit a button 50 dialog units wide (12 characters of the fixed-pitch font, a Chinese character taking two).</extracomment>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Matrix A</source>
        <extracomment>Title of the group that holds the four entry lists of the matrix A; it must fit a box 88 dialog units wide (22 characters).</extracomment>
        <translation>Matrice A</translation>
    </message>
    <message>
        <source>Make Determinant 1</source>
        <extracomment>Button that completes the bottom row of A so that det A is 1; it must fit a button 80 dialog units wide (19 characters). Keep the number 1 as it is.</extracomment>
        <translation>Déterminant à 1</translation>
    </message>
    <message>
        <source>Calculate</source>
        <extracomment>Button that shows the powers of A and its action on the six points; it must fit a button 50 dialog units wide (12 characters).</extracomment>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Powers of A</source>
        <extracomment>Title of the column of fields showing A, A squared, ..., A to the sixth; it must fit a box 48 dialog units wide (12 characters).</extracomment>
        <translation>Puissances</translation>
    </message>
    <message>
        <source>Action On Vectors</source>
        <extracomment>Title of the column of fields showing how A moves the six points of the projective line modulo 5, each as vector -&gt; image -&gt; normal form; it must fit a box 76 dialog units wide (19 characters).</extracomment>
        <translation>Action de A</translation>
    </message>
    <message>
        <source>Make Determinant 2</source>
        <extracomment>Button that completes the bottom row of A so that det A is 2; it must fit a button 80 dialog units wide (19 characters). Keep the number 2 as it is.</extracomment>
        <translation>Déterminant à 2</translation>
    </message>
    <message>
        <source>Make Determinant -1</source>
        <extracomment>Button that completes the bottom row of A so that det A is -1; it must fit a button 80 dialog units wide (19 characters). Keep -1 as it is.</extracomment>
        <translation>Déterminant à -1</translation>
    </message>
    <message>
        <source>Make Determinant -2</source>
        <extracomment>Button that completes the bottom row of A so that det A is -2; it must fit a button 80 dialog units wide (19 characters). Keep -2 as it is.</extracomment>
        <translation>Déterminant à -2</translation>
    </message>
    <message>
        <source>A, top left</source>
        <extracomment>What a screen reader says for the list of the top left entry of the matrix A. Not shown.</extracomment>
        <translation>A, en haut à gauche</translation>
    </message>
    <message>
        <source>A, top right</source>
        <extracomment>What a screen reader says for the list of the top right entry of the matrix A. Not shown.</extracomment>
        <translation>A, en haut à droite</translation>
    </message>
    <message>
        <source>A, bottom left</source>
        <extracomment>What a screen reader says for the list of the bottom left entry of the matrix A. Not shown.</extracomment>
        <translation>A, en bas à gauche</translation>
    </message>
    <message>
        <source>A, bottom right</source>
        <extracomment>What a screen reader says for the list of the bottom right entry of the matrix A. Not shown.</extracomment>
        <translation>A, en bas à droite</translation>
    </message>
    <message>
        <source>A</source>
        <extracomment>What a screen reader says for the field that shows the matrix A itself. Not shown.</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <source>A squared</source>
        <extracomment>What a screen reader says for the field that shows A to the power 2. Not shown.</extracomment>
        <translation>A au carré</translation>
    </message>
    <message>
        <source>A cubed</source>
        <extracomment>What a screen reader says for the field that shows A to the power 3. Not shown.</extracomment>
        <translation>A au cube</translation>
    </message>
    <message>
        <source>A to the fourth</source>
        <extracomment>What a screen reader says for the field that shows A to the power 4. Not shown.</extracomment>
        <translation>A puissance quatre</translation>
    </message>
    <message>
        <source>A to the fifth</source>
        <extracomment>What a screen reader says for the field that shows A to the power 5. Not shown.</extracomment>
        <translation>A puissance cinq</translation>
    </message>
    <message>
        <source>A to the sixth</source>
        <extracomment>What a screen reader says for the field that shows A to the power 6. Not shown.</extracomment>
        <translation>A puissance six</translation>
    </message>
    <message>
        <source>Action on (1, 0)</source>
        <extracomment>What a screen reader says for the field that shows the image under A of the vector (1, 0), a point of the projective line modulo 5. Not shown; keep (1, 0) as it is.</extracomment>
        <translation>Action sur (1, 0)</translation>
    </message>
    <message>
        <source>Action on (0, 1)</source>
        <extracomment>What a screen reader says for the field that shows the image under A of the vector (0, 1), a point of the projective line modulo 5. Not shown; keep (0, 1) as it is.</extracomment>
        <translation>Action sur (0, 1)</translation>
    </message>
    <message>
        <source>Action on (1, 1)</source>
        <extracomment>What a screen reader says for the field that shows the image under A of the vector (1, 1), a point of the projective line modulo 5. Not shown; keep (1, 1) as it is.</extracomment>
        <translation>Action sur (1, 1)</translation>
    </message>
    <message>
        <source>Action on (1, 2)</source>
        <extracomment>What a screen reader says for the field that shows the image under A of the vector (1, 2), a point of the projective line modulo 5. Not shown; keep (1, 2) as it is.</extracomment>
        <translation>Action sur (1, 2)</translation>
    </message>
    <message>
        <source>Action on (1, -2)</source>
        <extracomment>What a screen reader says for the field that shows the image under A of the vector (1, -2), a point of the projective line modulo 5. Not shown; keep (1, -2) as it is.</extracomment>
        <translation>Action sur (1, -2)</translation>
    </message>
    <message>
        <source>Action on (1, -1)</source>
        <extracomment>What a screen reader says for the field that shows the image under A of the vector (1, -1), a point of the projective line modulo 5. Not shown; keep (1, -1) as it is.</extracomment>
        <translation>Action sur (1, -1)</translation>
    </message>
</context>
</TS>
