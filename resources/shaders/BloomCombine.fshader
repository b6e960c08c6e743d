// The picture plus its blurred bright parts.
precision mediump float;
varying vec2 v_TexCoord;
uniform sampler2D u_Texture;
uniform sampler2D u_BloomTexture;
uniform float u_Intensity;

void main() {
    vec4 c = texture2D(u_Texture, v_TexCoord);
    vec4 bloom = texture2D(u_BloomTexture, v_TexCoord);
    gl_FragColor = vec4(c.rgb + bloom.rgb * u_Intensity, c.a);
}
